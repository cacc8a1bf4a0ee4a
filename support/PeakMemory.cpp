/*
 * Runs the work in a forked child and sends its memory growth and failure text back through a pipe
 * as a number, a newline and the text. The figures come from /proc/self/status, read by the child
 * about itself.
 */
#include "support/PeakMemory.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstring>
#include <exception>
#include <fstream>

namespace morvex::test {

namespace {

long StatusKib(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // stol skips the blanks after the key and stops at the unit, so "VmHWM:  1234 kB" gives
        // 1234.
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key)));
    }
    return -1;
}

}  // namespace

std::optional<Growth> PeakGrowth(const std::function<std::string()>& work) {
    if (StatusKib("VmHWM:") < 0) return std::nullopt;
#ifdef _WIN32
    (void)work;
    return std::nullopt;  // no fork
#else
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(pipeEnds[0]);
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to the current size where allowed
        const long start = StatusKib("VmRSS:");
        std::string failure;
        try {
            failure = work();
        } catch (const std::exception& e) {
            failure = std::string("escaped: ") + e.what();
        }
        const std::string report = std::to_string(StatusKib("VmHWM:") - start) + "\n" + failure;
        [[maybe_unused]] const ssize_t written = write(pipeEnds[1], report.data(), report.size());
        // _exit skips the exit handlers and destructors the child inherited from the test process.
        _exit(0);
    }
    // Without this close the parent would hold a write end itself and read would never see the
    // end.
    close(pipeEnds[1]);
    std::string report;
    char chunk[256];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) report.append(chunk, chunk + got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Growth growth;
    // Only the first newline splits the report, so the failure text may hold more of them.
    const auto newline = report.find('\n');
    if (newline == std::string::npos) {
        growth.failure = "the child reported nothing";
        return growth;
    }
    growth.kib = std::stol(report.substr(0, newline));
    growth.failure = report.substr(newline + 1);
    return growth;
#endif
}

}  // namespace morvex::test
