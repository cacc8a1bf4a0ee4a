#pragma once
// An install sink that writes down what the install showed, one line for each effect, in order:
//   "status: <text>", "progress panel", "rewrite <index>: <line>", "error box: <text>", "information box: <text>",
//   "form panel", "close dialog". Texts are program texts.

#include <string>
#include <vector>

#include "install/InstallSink.h"

namespace morvex::test {

class RecordingInstallSink : public InstallSink {
public:
    void ShowStatus(const std::string& text) override { events.push_back("status: " + text); }
    void BringProgressPanelForward() override { events.push_back("progress panel"); }
    void RewriteUnitEntryLine(std::size_t index, const std::string& line) override {
        events.push_back("rewrite " + std::to_string(index) + ": " + line);
    }
    void ShowErrorBox(const std::string& text) override { events.push_back("error box: " + text); }
    void ShowInformationBox(const std::string& text) override { events.push_back("information box: " + text); }
    void BringFormPanelForward() override { events.push_back("form panel"); }
    void CloseDialog() override { events.push_back("close dialog"); }

    std::vector<std::string> events;
};

}  // namespace morvex::test
