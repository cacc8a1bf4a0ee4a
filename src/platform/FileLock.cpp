#include "platform/FileLock.h"

#include <thread>

#include "platform/SystemError.h"

namespace morvex {

namespace {

// Often enough that a waiting process goes on soon after the holder ends; seldom enough to cost nothing.
constexpr std::chrono::milliseconds kRetryEvery{25};

}  // namespace

std::unique_ptr<FileLock> FileLock::Take(Kind kind, const std::string& path, std::chrono::milliseconds wait,
                                         int* error) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        std::unique_ptr<FileLock> lock = TryTake(kind, path, error);
        if (lock || *error != syserr::kSharingViolation) return lock;
        if (std::chrono::steady_clock::now() >= until) return nullptr;
        std::this_thread::sleep_for(kRetryEvery);
    }
}

}  // namespace morvex
