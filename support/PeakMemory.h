#pragma once
// How much memory a piece of work takes at its peak. The work runs in a forked child, whose peak resident size is
// measured against its size at the start: that keeps the test process's own history out of the figure.
//
//   const auto growth = test::PeakGrowth([&] { return DoTheWork() ? "" : "it failed"; });
//   if (!growth) GTEST_SKIP() << "peak memory cannot be measured here";
//   EXPECT_EQ(growth->failure, "");
//   EXPECT_LT(growth->kib, 16 * 1024);

#include <functional>
#include <optional>
#include <string>

namespace morvex::test {

struct Growth {
    long kib = -1;        // the rise of the peak resident size
    std::string failure;  // what the work returned, or the exception that escaped it
};

// Empty where the peak cannot be measured (no /proc, no fork).
std::optional<Growth> PeakGrowth(const std::function<std::string()>& work);

}  // namespace morvex::test
