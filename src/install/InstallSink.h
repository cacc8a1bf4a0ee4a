#pragma once
// What happened during an install, told one event at a time in the order the install makes them: the install
// dialog turns them into its panels, boxes and closing, the command line into lines; tests record them. A sink
// overrides the effects it shows; the others do nothing.

#include <cstddef>
#include <string>

namespace morvex {

class InstallSink {
public:
    virtual ~InstallSink() = default;
    // The status line; shown at once, while the install goes on.
    virtual void ShowStatus(const std::string& /*text*/) {}
    // Once, when the install starts its work on the unit, before its first status.
    virtual void Started() {}
    // The unit list entry's line at index now reads line (a rewritten soldier line).
    virtual void RewriteUnitEntryLine(std::size_t /*index*/, const std::string& /*line*/) {}
    // The install's own checks refused it, for the reason given, before it changed anything; told by InsertUnit once
    // the install's locks are released, and returns once the user has been told.
    virtual void Refused(const std::string& /*why*/) {}
    // The mod holds the unit; message tells the user so. The last effect of an install that went through.
    virtual void Installed(const std::string& /*message*/) {}
};

}  // namespace morvex
