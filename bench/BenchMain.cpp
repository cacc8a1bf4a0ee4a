#include "BenchMain.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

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

bool ReadBenchmarkOptions(int& argc, char** argv, RepetitionOrder order) {
    if (order == RepetitionOrder::AsRegistered) {
        benchmark::Initialize(&argc, argv);
        return !benchmark::ReportUnrecognizedArguments(argc, argv);
    }
    // The interleaving goes first, as if given first on the command line, so that the caller's own arguments win.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    const bool known = !benchmark::ReportUnrecognizedArguments(count, arguments.data());
    // What Initialize left is the program's own, back in the caller's argv.
    std::copy(arguments.begin(), arguments.begin() + count, argv);
    argv[count] = nullptr;  // count is at most argc: the interleaving was taken out
    argc = count;
    return known;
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
