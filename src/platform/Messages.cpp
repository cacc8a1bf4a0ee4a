#include "platform/Messages.h"

#include "platform/Translation.h"

namespace morvex::messages {

std::string InOutError(int errorCode) {
    switch (errorCode) {
        case 2:
            return "File not found";
        case 3:
            return "Invalid filename";
        case 4:
            return "Too many open files";
        case 5:
            return "File access denied";
        case 100:
            return "Read beyond end of file";
        case 101:
            return "Disk full";
        case 106:
            return "Invalid numeric input";
        default:
            // Keeps the number for codes without a text of their own, so 112 gives "I/O error
            // 112".
            return "I/O error " + std::to_string(errorCode);
    }
}

std::string CannotOpenFile(const std::string& path) {
    return "Cannot open file " + path;
}
std::string CannotCreateFile(const std::string& path) {
    return "Cannot create file " + path;
}
std::string NotAValidInteger(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}
// The dot is added here, so the extension comes without one, as ExtensionOf returns it: "tga"
// gives "(.tga)".
std::string UnknownPictureExtension(const std::string& extension) {
    return "Unknown picture file extension (." + extension + ")";
}

std::string CharacterOutsideCodePage(const std::string& path, const std::string& character) {
    // The character, then the file.
    return Translate(MORVEX_TEXT("morvex",
                                 "Символ \"%s\" нельзя записать в файл %s: в кодировке этого файла (Windows-1251) его "
                                 "нет. Замените символ и повторите."),
                     {character, path});
}

}  // namespace morvex::messages
