/*
 * Gives the current local date as text, in the user's own short format for display or with the
 * time in a fixed layout.
 */
#include <windows.h>

#include <cstdio>

#include "platform/SysUtils.h"

namespace morvex {

std::string DateToStr() {
    char text[128] = {};
    // A failure returns 0, which ends as an empty text.
    const int length = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, sizeof text);
    // The count includes the terminating zero.
    return length > 1 ? std::string(text, static_cast<std::size_t>(length - 1)) : std::string();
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
