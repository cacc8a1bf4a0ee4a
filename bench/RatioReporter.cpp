/*
 * Keeps the wall and CPU time of one iteration of each benchmark while Google Benchmark's own
 * console table is printed, then prints the quotient of two such times. ReportRuns fills two maps
 * under the benchmark's function name, and PrintRatio looks its two names up there, so the
 * benchmarks have to run first. A name that was not stored reads as 0, which PrintRatio takes as
 * not measured.
 */
#include "RatioReporter.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdio>

namespace morvex::bench {

namespace {

bool StdoutIsTerminal() {
#ifdef _WIN32
    return false;
#else
    return isatty(STDOUT_FILENO) == 1;
#endif
}

}  // namespace

RatioReporter::RatioReporter() : ConsoleReporter(StdoutIsTerminal() ? OO_ColorTabular : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A benchmark run in repetitions is taken at its median: the aggregates are reported after the repetitions.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // A run without iterations would divide by zero below. A later report overwrites an
        // earlier one of the same function name, so the median replaces what single repetitions
        // left.
        if ((run.run_type == Run::RT_Iteration || median) && run.iterations > 0 && !run.error_occurred) {
            const double iterations = static_cast<double>(run.iterations);
            // The accumulated times are totals in seconds: 2 s over 100 iterations is stored as
            // 0.02.
            seconds_[run.run_name.function_name] = run.real_accumulated_time / iterations;
            cpuSeconds_[run.run_name.function_name] = run.cpu_accumulated_time / iterations;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::PrintRatio(const std::string& label, const std::string& numerator, const std::string& denominator,
                               const std::string& note) const {
    const double wall = Seconds(numerator), wallBase = Seconds(denominator);
    const std::string suffix = note.empty() ? "" : " (" + note + ")";
    // This also keeps the divisions below from a zero wall time.
    if (wall <= 0 || wallBase <= 0) {
        std::printf("ratio: %s: not measured, %s or %s did not run\n", label.c_str(), numerator.c_str(),
                    denominator.c_str());
    } else if (CpuSeconds(denominator) <= 0) {
        // Too short for the CPU clock to see: only the wall ratio means something.
        std::printf("ratio: %s = %.2fx%s\n", label.c_str(), wall / wallBase, suffix.c_str());
    } else {
        std::printf("ratio: %s = %.2fx, in CPU time %.2fx%s\n", label.c_str(), wall / wallBase,
                    CpuSeconds(numerator) / CpuSeconds(denominator), suffix.c_str());
    }
    // Standard output is buffered in blocks when it goes to a pipe or a file, so each ratio line
    // is pushed out at once.
    std::fflush(stdout);
}

double RatioReporter::Find(const std::map<std::string, double>& times, const std::string& name) {
    const auto found = times.find(name);
    return found == times.end() ? 0 : found->second;
}

std::string MegabytesText(std::uint64_t bytes) {
    char text[32];
    // A megabyte is 1024 * 1024 bytes here: 1572864 gives "1.5 MB". The largest 64-bit size takes
    // 19 characters and the closing zero, which fits the 32.
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace morvex::bench
