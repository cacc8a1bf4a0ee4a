#pragma once
// What a failure tells the user: the message of the program's exception that an action raises.

#include <string>

#include "platform/Errors.h"

namespace morvex::test {

// The message of the failure that action raises; "" when it runs to its end.
template <typename Action>
std::string FailureMessage(Action&& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

}  // namespace morvex::test
