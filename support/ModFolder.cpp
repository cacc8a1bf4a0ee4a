#include "support/ModFolder.h"

#include "platform/CodePage.h"
#include "support/FileBytes.h"

namespace morvex::test {

// The low byte goes first whatever the machine's own byte order: U+0412 becomes 12 04.
std::string Utf16File(std::u16string_view units) {
    std::string bytes;
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string SmallUnitList() {
    return std::string(
        "; Юниты мода\r\n"
        "type             roman velites\r\n"
        "dictionary       roman_velites      ; Велиты\r\n"
        "soldier          roman_velites, 40, 0, 1\r\n");
}

std::string SmallNameFile() {
    return Utf16File(u"\uFEFF{roman_velites}Велиты\r\n");
}

std::string SmallModelFile() {
    return "type\t\t\t\troman_velites\r\nskeleton\t\t\tfs_javelinman\r\n";
}

ModFolder::ModFolder(std::filesystem::path folder, const ModFiles& files) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_ / "data" / "text");
    const std::pair<const char*, const std::optional<std::string>*> placed[] = {
        {kModUnitList, &files.unitList}, {kModNameFile, &files.nameFile}, {kModModelFile, &files.modelFile}};
    for (const auto& [relative, bytes] : placed) {
        // An empty optional leaves the file out, while an empty string still creates a file of no
        // bytes. The pairs point at the optionals to avoid copying them, hence the double
        // dereference.
        if (*bytes) WriteBytes(File(relative), **bytes);
    }
}

}  // namespace morvex::test
