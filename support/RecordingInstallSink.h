#pragma once
// An install sink that writes down what the install told, one line for each event, in order:
//   "started", "status: <text>", "rewrite <index>: <line>", "refused: <why>", "installed: <message>". Texts are
//   program texts.

#include <string>
#include <vector>

#include "install/InstallSink.h"

namespace morvex::test {

class RecordingInstallSink : public InstallSink {
public:
    void ShowStatus(const std::string& text) override { events.push_back("status: " + text); }
    void Started() override { events.push_back("started"); }
    void RewriteUnitEntryLine(std::size_t index, const std::string& line) override {
        events.push_back("rewrite " + std::to_string(index) + ": " + line);
    }
    void Refused(const std::string& why) override { events.push_back("refused: " + why); }
    void Installed(const std::string& message) override { events.push_back("installed: " + message); }

    std::vector<std::string> events;
};

}  // namespace morvex::test
