#pragma once
// The console table of Google Benchmark, keeping each benchmark's time per iteration (wall and CPU) so that a
// benchmark program can print its ratios after the table.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace morvex::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                const double iterations = static_cast<double>(run.iterations);
                seconds_[run.run_name.function_name] = run.real_accumulated_time / iterations;
                cpuSeconds_[run.run_name.function_name] = run.cpu_accumulated_time / iterations;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // 0 for a benchmark that did not run.
    double Seconds(const std::string& name) const { return Find(seconds_, name); }
    double CpuSeconds(const std::string& name) const { return Find(cpuSeconds_, name); }

private:
    static double Find(const std::map<std::string, double>& times, const std::string& name) {
        const auto found = times.find(name);
        return found == times.end() ? 0 : found->second;
    }
    std::map<std::string, double> seconds_;
    std::map<std::string, double> cpuSeconds_;
};

}  // namespace morvex::bench
