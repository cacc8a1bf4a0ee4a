#include "gui/widgets/QtPath.h"

#include "gui/widgets/AnsiText.h"
#include "platform/Paths.h"

namespace morvex {

QString ToQtPath(const std::string& path) {
#ifdef _WIN32
    // Qt takes both delimiters on Windows, and the text as the program holds it.
    return ToQString(path);
#else
    // The native form is UTF-8 with "/" between folders, each folder in the letter case the disk has.
    return QString::fromUtf8(ToNativePath(path));
#endif
}

}  // namespace morvex
