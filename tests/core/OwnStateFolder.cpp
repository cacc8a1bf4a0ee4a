// The marks of unfinished changes that some tests leave on purpose (a journal kept for the next start, whose folder
// then goes with the test) are written into a state folder of this run's own, removed at its end, instead of piling
// up in the home folder of whoever runs the tests. A test that needs a home of its own still sets one.

#include <gtest/gtest.h>

#include <memory>

#include "support/ScopedVariable.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

#ifdef _WIN32
constexpr char kStateFolderVariable[] = "LOCALAPPDATA";
#else
constexpr char kStateFolderVariable[] = "HOME";
#endif

class OwnStateFolder : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<test::TempDir>();
        variable_ = std::make_unique<test::ScopedVariable>(kStateFolderVariable, folder_->Text());
    }
    void TearDown() override {
        variable_.reset();
        folder_.reset();
    }

private:
    std::unique_ptr<test::TempDir> folder_;
    std::unique_ptr<test::ScopedVariable> variable_;
};

[[maybe_unused]] ::testing::Environment* const kOwnStateFolder =
    ::testing::AddGlobalTestEnvironment(new OwnStateFolder);

}  // namespace
}  // namespace morvex
