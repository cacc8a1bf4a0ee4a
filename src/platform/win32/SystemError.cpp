#include "platform/SystemError.h"

#include <windows.h>

namespace morvex::syserr {

// The system's own numbers are the ones the messages are keyed on; a folder missing on the path already comes back
// as 3 and a missing file as 2.
int LastError(const std::string& /*nativePath*/) {
    return static_cast<int>(GetLastError());
}

void SetLastError(int error) {
    ::SetLastError(static_cast<DWORD>(error));
}

}  // namespace morvex::syserr
