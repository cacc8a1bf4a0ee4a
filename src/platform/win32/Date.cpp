#include <windows.h>

#include <cstdio>

#include "platform/SysUtils.h"
#include "platform/win32/WideText.h"

namespace morvex {

std::string DateToStr() {
    wchar_t text[128] = {};
    const int length = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, 128);
    // The count includes the terminating zero.
    return length > 1 ? FromWide(std::wstring_view(text, static_cast<std::size_t>(length - 1))) : std::string();
}

std::string DateTimeStamp() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[32] = {};
    // Zero padding keeps the fields at fixed places, so stamps sort as text in order of time.
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u", static_cast<unsigned>(now.wYear),
                  static_cast<unsigned>(now.wMonth), static_cast<unsigned>(now.wDay), static_cast<unsigned>(now.wHour),
                  static_cast<unsigned>(now.wMinute));
    return text;
}

}  // namespace morvex
