#include "platform/FileNameRules.h"

#include "platform/CodePage.h"
#include "platform/SysUtils.h"

namespace morvex {

std::size_t NativeNameLength(std::string_view name) {
#ifdef _WIN32
    return Utf8ToUtf16(name).size();
#else
    return name.size();
#endif
}

std::size_t MaxNativePathLength() {
#ifdef _WIN32
    return 259;
#else
    return 4095;
#endif
}

std::optional<unsigned char> ControlCharacterIn(std::string_view name) {
    for (const char c : name) {
        // Where char is signed, bytes from 128 up are negative; without the cast a Cyrillic letter
        // would count as a control character.
        if (static_cast<unsigned char>(c) < 32) return static_cast<unsigned char>(c);
    }
    return std::nullopt;
}

bool HoldsCharacterWindowsForbids(std::string_view name) {
    return name.find_first_of("*?\"<>|") != std::string_view::npos;
}

bool IsNameWindowsReserves(std::string_view name) {
    if (name.empty()) return false;
    if (name.back() == ' ' || name.back() == '.') return true;
    // The device's name is what stands before the first dot, spaces after it ignored ("NUL .txt" is NUL too).
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    const std::string device = LowerCase(stem);
    if (device == "con" || device == "prn" || device == "aux" || device == "nul") return true;
    // The length test comes first, so device[3] exists and "com10" is not taken for a device.
    return device.size() == 4 && (device.compare(0, 3, "com") == 0 || device.compare(0, 3, "lpt") == 0) &&
           device[3] >= '1' && device[3] <= '9';
}

}  // namespace morvex
