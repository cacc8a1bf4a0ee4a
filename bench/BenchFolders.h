#pragma once
// The folders a benchmark works in: packages are opened by their bare names in the current folder, as the package
// list opens them, and freshly written fixtures are flushed so that their writeback does not land in a timing.

#ifndef _WIN32
#include <unistd.h>
#endif

#include <benchmark/benchmark.h>

#include <string>

#include "platform/FileSystem.h"

namespace morvex::bench {

inline void FlushFileSystem() {
#ifndef _WIN32
    sync();
#endif
}

// Runs the benchmarks with folder as the current folder, then returns to the one before; false when it cannot be
// entered.
inline bool RunBenchmarksIn(const std::string& folder, benchmark::BenchmarkReporter& reporter) {
    const std::string before = GetCurrentDir();
    if (!SetCurrentDir(folder)) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SetCurrentDir(before);
    return true;
}

}  // namespace morvex::bench
