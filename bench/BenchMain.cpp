#include "BenchMain.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/FileSystem.h"

namespace morvex::bench {

namespace {

// Fixtures written just before would otherwise still be going out to the disk while the first benchmark runs.
void FlushFileSystem() {
#ifndef _WIN32
    sync();
#endif
}

}  // namespace

bool ReadBenchmarkOptions(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

bool RunBenchmarks(RatioReporter& reporter, const std::string& folder) {
    FlushFileSystem();
    const std::string before = GetCurrentDir();
    if (!folder.empty() && !SetCurrentDir(folder)) {
        std::fprintf(stderr, "cannot enter the benchmark folder %s\n", folder.c_str());
        return false;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!folder.empty()) SetCurrentDir(before);
    return true;
}

}  // namespace morvex::bench
