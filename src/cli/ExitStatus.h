#pragma once
// The exit statuses every command shares, and the failure that means the command was called wrongly.

#include <stdexcept>
#include <string>

namespace morvex::cli {

enum ExitStatus : int {
    kSucceeded = 0,
    kFailed = 1,    // a check found something, or the work failed
    kBadUsage = 2,  // the command line itself is wrong
};

// Bad usage found after parsing. Its text is one line of UTF-8.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace morvex::cli
