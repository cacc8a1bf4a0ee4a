#include "platform/UserStateFolder.h"

#include <cstdlib>

#include "platform/win32/WideText.h"

namespace morvex {

// The local application data folder, which the system makes for every user and never cleans up on its own.
std::string UserStateFolder() {
    // The wide form: a user's name need not be in the system's code page.
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    return local != nullptr ? FromWide(local) : std::string();
}

}  // namespace morvex
