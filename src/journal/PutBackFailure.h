#pragma once
// The failure of an install or an uninstall after it began to change the mod, once the journal has put the mod back
// or tried to.

#include <string>
#include <utility>

#include "platform/Errors.h"

namespace morvex {

// A failure after the install began to change the mod. The message is the failure's own, then CR LF and a line that
// says the mod was put back as it was or, when the put-back failed too, that it will be offered at the next start.
class EInstallPutBack : public Exception {
public:
    EInstallPutBack(std::string failure, bool putBack, std::string message)
        : Exception(std::move(message)), failure_(std::move(failure)), putBack_(putBack) {}
    // The message of the failure itself, as the stage that failed gave it.
    const std::string& Failure() const noexcept { return failure_; }
    // True: the mod is as it was before the install and the journal is gone. False: the journal stays, unfinished.
    bool PutBack() const noexcept { return putBack_; }

private:
    std::string failure_;
    bool putBack_;
};

}  // namespace morvex
