/*
 * Builds EInOutError's message from its error number, and keeps the number for ErrorCode.
 */
#include "platform/Errors.h"

#include "platform/Messages.h"

namespace morvex {

EInOutError::EInOutError(int errorCode) : Exception(messages::InOutError(errorCode)), errorCode_(errorCode) {}

}  // namespace morvex
