// Every fuzz target over its seeds and over the inputs kept under tests/regressions/<target>/, through the same
// functions the fuzzer calls: what once broke a reader must go through it now, in every build the tests run in (the
// sanitizer build reports what a plain one would let pass). A target that finds a promise broken aborts the test
// program with its message.

#include <gtest/gtest.h>

#include <filesystem>

#include "FuzzSeeds.h"
#include "FuzzTargets.h"
#include "support/FileBytes.h"

namespace morvex {
namespace {

void Replay(const fuzz::FuzzTarget& target, const std::string& bytes) {
    target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(FuzzReplayTest, EveryTargetTakesItsSeeds) {
    for (const fuzz::FuzzTarget& target : fuzz::FuzzTargets()) {
        for (const auto& [name, bytes] : fuzz::FuzzSeeds(target.name)) {
            SCOPED_TRACE(std::string(target.name) + " seed " + name);
            Replay(target, bytes);
        }
    }
}

TEST(FuzzReplayTest, EveryKeptInputGoesThroughItsTarget) {
    const std::filesystem::path kept = MORVEX_FUZZ_REGRESSIONS;
    ASSERT_TRUE(std::filesystem::is_directory(kept)) << kept;
    for (const auto& folder : std::filesystem::directory_iterator(kept)) {
        if (!folder.is_directory()) continue;
        const std::string name = folder.path().filename().string();
        const fuzz::FuzzTarget* target = fuzz::FindFuzzTarget(name);
        ASSERT_NE(target, nullptr) << "inputs kept for no fuzz target: " << name;
        for (const auto& input : std::filesystem::directory_iterator(folder.path())) {
            SCOPED_TRACE(name + " input " + input.path().filename().string());
            Replay(*target, test::ReadBytes(input.path().string()));
        }
    }
}

}  // namespace
}  // namespace morvex
