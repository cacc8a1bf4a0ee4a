#include "support/CutShort.h"

#ifndef _WIN32

#include <sys/wait.h>
#include <unistd.h>

#include "platform/SystemError.h"

namespace morvex::test {

CutShortEnd RunCutShort(FileOperation kind, int n, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        ScopedFault crash(kind, n, syserr::kDiskFull, [] { _exit(static_cast<int>(CutShortEnd::CutShort)); });
        try {
            work();
        } catch (...) {
            _exit(static_cast<int>(CutShortEnd::FailedOtherwise));
        }
        _exit(static_cast<int>(CutShortEnd::RanToItsEnd));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return CutShortEnd::Lost;
    const int end = WEXITSTATUS(status);
    return end <= static_cast<int>(CutShortEnd::FailedOtherwise) ? static_cast<CutShortEnd>(end) : CutShortEnd::Lost;
}

}  // namespace morvex::test

#endif
