#include "platform/FaultInjection.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace morvex {

namespace fault_detail {
std::atomic<bool> anyScope{false};
}

namespace {

// The install's worker thread and the test that arms a fault count the same operations; the counts must not tear.
std::mutex& ScopeLock() {
    static std::mutex lock;
    return lock;
}

ScopedFault* newest = nullptr;

std::size_t Index(FileOperation kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

std::string_view FileOperationName(FileOperation kind) {
    switch (kind) {
        case FileOperation::OpenForWriting:
            return "open for writing";
        case FileOperation::Write:
            return "write";
        case FileOperation::Replace:
            return "rename";
        case FileOperation::Copy:
            return "copy";
        case FileOperation::CreateFolder:
            return "folder creation";
        case FileOperation::FolderSync:
            return "folder sync";
    }
    return "?";
}

ScopedFault::ScopedFault() : ScopedFault(FileOperation::OpenForWriting, 0, 0) {}

ScopedFault::ScopedFault(FileOperation kind, int nth, int error, std::function<void()> atFault)
    : kind_(kind), nth_(nth), error_(error), atFault_(std::move(atFault)) {
    // A fault that fails with 0 would let the operation go on as if it had failed.
    if (nth < 0 || (nth > 0 && error == 0)) throw std::invalid_argument("ScopedFault: nth from 1, error not 0");
    const std::lock_guard hold(ScopeLock());
    previous_ = newest;
    newest = this;
    fault_detail::anyScope.store(true, std::memory_order_release);
}

ScopedFault::~ScopedFault() {
    const std::lock_guard hold(ScopeLock());
    newest = previous_;
    fault_detail::anyScope.store(newest != nullptr, std::memory_order_release);
}

int ScopedFault::Count(FileOperation kind) const {
    const std::lock_guard hold(ScopeLock());
    return counts_[Index(kind)];
}

bool ScopedFault::Fired() const {
    const std::lock_guard hold(ScopeLock());
    return fired_;
}

bool FaultArrives(FileOperation kind) {
    const std::lock_guard hold(ScopeLock());
    if (newest == nullptr) return false;
    const int count = ++newest->counts_[Index(kind)];
    if (newest->nth_ == 0 || kind != newest->kind_ || count != newest->nth_) return false;
    newest->fired_ = true;
    return true;
}

int FaultStrikes() {
    std::function<void()> action;
    int error = 0;
    {
        const std::lock_guard hold(ScopeLock());
        if (newest == nullptr) return 0;
        action = newest->atFault_;
        error = newest->error_;
    }
    // Outside the lock: the action may end the process, or look at the files.
    if (action) action();
    return error;
}

}  // namespace morvex
