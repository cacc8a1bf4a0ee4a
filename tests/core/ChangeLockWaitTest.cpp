// The wait for a change lock that another operation holds: the variable may shorten it for tests that hold a lock on
// purpose, but nothing in it makes an operation wait longer or for ever.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "install/ChangeLocks.h"
#include "support/ScopedVariable.h"

namespace morvex {
namespace {

using std::chrono::milliseconds;

TEST(ChangeLockWaitTest, TheVariableOnlyShortensTheWait) {
    EXPECT_EQ(ChangeLockWait(), kChangeLockWait) << "unset";
    const struct {
        const char* value;
        milliseconds wait;
    } cases[] = {
        {"200", milliseconds{200}},
        {"0", milliseconds{0}},
        {"3000", kChangeLockWait},
        {"60000", kChangeLockWait},
        {"99999999999999999999999", kChangeLockWait},
        {"-5", kChangeLockWait},
        {"200ms", kChangeLockWait},
        {" 200", kChangeLockWait},
        {"abc", kChangeLockWait},
        {"", kChangeLockWait},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.value + "\"");
        const test::ScopedVariable variable(kChangeLockWaitVariable, c.value);
        EXPECT_EQ(ChangeLockWait(), c.wait);
    }
    EXPECT_EQ(ChangeLockWait(), kChangeLockWait) << "removed again";
}

}  // namespace
}  // namespace morvex
