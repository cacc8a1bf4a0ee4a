#pragma once
// The console table of Google Benchmark, keeping each benchmark's time per iteration (wall and CPU) so that a
// benchmark program can print its ratios after the table. Every ratio line starts with "ratio: ", which is how the
// benchmark script gathers them into its summary.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace morvex::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: in a log or a pipe they would be stray bytes, and would hide the ratio lines.
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;

    // Per iteration; the median of the repetitions for a benchmark run in repetitions. 0 for a benchmark that did not
    // run.
    double Seconds(const std::string& name) const { return Find(seconds_, name); }
    double CpuSeconds(const std::string& name) const { return Find(cpuSeconds_, name); }
    // A benchmark whose work runs in a program of its own: the CPU time per iteration that its own clock cannot see.
    void SetCpuSeconds(const std::string& name, double seconds) { cpuSeconds_[name] = seconds; }

    // "ratio: <label> = <wall>x, in CPU time <cpu>x (<note>)": numerator's time over denominator's. When either did
    // not run (filtered out, or it failed), the line says so in place of the figures; the CPU part is left out when
    // the denominator's CPU time is too short to see.
    void PrintRatio(const std::string& label, const std::string& numerator, const std::string& denominator,
                    const std::string& note = {}) const;

private:
    static double Find(const std::map<std::string, double>& times, const std::string& name);
    std::map<std::string, double> seconds_;
    std::map<std::string, double> cpuSeconds_;
};

// A size as the ratio labels give it: "100.0 MB".
std::string MegabytesText(std::uint64_t bytes);

}  // namespace morvex::bench
