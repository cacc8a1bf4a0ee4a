#include <windows.h>

#include "platform/SysUtils.h"

namespace morvex {

std::string DateToStr() {
    char text[128] = {};
    const int length = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, sizeof text);
    // The count includes the terminating zero.
    return length > 1 ? std::string(text, static_cast<std::size_t>(length - 1)) : std::string();
}

}  // namespace morvex
