#pragma once
// The steps every benchmark program's main takes around its own fixtures:
//
//   int main(int argc, char** argv) {
//       if (!morvex::bench::ReadBenchmarkOptions(argc, argv)) return 1;   // before any fixture is written
//       ...write the fixtures...
//       morvex::bench::RatioReporter reporter;
//       if (!morvex::bench::RunBenchmarks(reporter, folder)) return 1;
//       reporter.PrintRatio(...);
//   }

#include <string>

#include "RatioReporter.h"

namespace morvex::bench {

// A benchmark whose ratio is noisy on a shared machine runs in this many repetitions, with only their aggregates
// reported, and the ratio takes its median: one slow stretch of the machine then decides nothing. Both sides of a
// ratio run the same way, interleaved (RepetitionOrder::Interleaved).
constexpr int kRepetitions = 9;

enum class RepetitionOrder {
    AsRegistered,  // each benchmark's repetitions run one after another, in the order the benchmarks are registered
    Interleaved,   // the repetitions of every benchmark run in a random mix, so that both sides of a ratio see the
                   // machine's quiet and busy stretches alike (a later --benchmark_enable_random_interleaving wins)
};

// Takes Google Benchmark's own options (filters, repetitions, --help) out of the command line; false, after naming
// them, when arguments are left that it does not know.
bool ReadBenchmarkOptions(int& argc, char** argv, RepetitionOrder order = RepetitionOrder::AsRegistered);

// Runs the benchmarks the options chose. With a folder, they run with it as the current folder and the one before is
// restored after: packages are opened by their bare names, as the package list opens them. False when the folder
// cannot be entered.
bool RunBenchmarks(RatioReporter& reporter, const std::string& folder = {});

}  // namespace morvex::bench
