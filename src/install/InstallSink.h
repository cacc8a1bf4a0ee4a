#pragma once
// What the install shows, told one effect at a time in the order the install makes them. The install dialog
// shows them; tests record them. A sink overrides the effects it shows; the others do nothing.

#include <cstddef>
#include <string>

namespace morvex {

class InstallSink {
public:
    virtual ~InstallSink() = default;
    // The progress panel's status line; shown at once, while the install goes on.
    virtual void ShowStatus(const std::string&) {}
    // Once, when the install starts to change the mod.
    virtual void BringProgressPanelForward() {}
    // The unit list entry's line at index now reads line (a rewritten soldier line).
    virtual void RewriteUnitEntryLine(std::size_t /*index*/, const std::string& /*line*/) {}
    // The install's own checks; returns when the user has closed the box.
    virtual void ShowErrorBox(const std::string&) {}
    virtual void ShowInformationBox(const std::string&) {}
    virtual void BringFormPanelForward() {}
    virtual void CloseDialog() {}
};

}  // namespace morvex
