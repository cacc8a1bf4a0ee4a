#include "gui/widgets/DesktopFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "gui/widgets/AnsiText.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/SysUtils.h"

namespace morvex {

namespace {

// The value of a shell assignment: quotes removed, a backslash keeps the character after it.
std::string Unquote(std::string_view value) {
    // The character after a backslash is added untested, so an escaped quote survives while a bare
    // one is dropped. A backslash at the very end has nothing to escape and is kept.
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"') continue;
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        result += value[i];
    }
    return result;
}

#ifndef _WIN32
std::string ReadSmallFile(const QString& path) {
    constexpr qint64 kMaxSize = 64 * 1024;
    QFile file(path);
    // A file that cannot be opened reads as empty text, which names no folder and so leads to the
    // fallbacks.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.read(kMaxSize);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
#endif

}  // namespace

std::string XdgDesktopDir(std::string_view userDirs, const std::string& home) {
    constexpr std::string_view kKey = "XDG_DESKTOP_DIR=";
    std::string found;
    while (!userDirs.empty()) {
        // A last line without a newline runs to the end of the text; the clamp on end + 1 then
        // keeps remove_prefix within bounds.
        const std::size_t end = std::min(userDirs.find('\n'), userDirs.size());
        const std::string line = Trim(userDirs.substr(0, end));
        userDirs.remove_prefix(std::min(end + 1, userDirs.size()));
        if (!line.starts_with(kKey)) continue;
        const std::string value = Unquote(std::string_view(line).substr(kKey.size()));
        // With home "/home/u", "$HOME/Desk" loses its first five characters and becomes
        // "/home/u/Desk". A value of neither form leaves an earlier assignment in force.
        if (value.starts_with("$HOME")) {
            found = home + value.substr(5);
        } else if (value.starts_with("/")) {
            found = value;
        }
    }
    while (found.size() > 1 && found.back() == '/') found.pop_back();
    return found;
}

std::string DesktopFolder() {
#ifdef _WIN32
    return ToUtf8(QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
#else
    const std::string home = QFile::encodeName(QDir::homePath()).toStdString();
    const std::string configured =
        XdgDesktopDir(ReadSmallFile(QDir::home().filePath(QStringLiteral(".config/user-dirs.dirs"))), home);
    for (const std::string& candidate : {configured, home + "/Desktop"}) {
        if (!candidate.empty() && DirectoryExists(std::string(candidate))) return std::string(candidate);
    }
    return std::string(home);
#endif
}

}  // namespace morvex
