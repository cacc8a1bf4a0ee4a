#include "install/BackupLog.h"

#include <optional>
#include <utility>

#include "install/InstallTexts.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"

namespace morvex {

BackupLog::BackupLog(std::string path) : path_(std::move(path)) {
    for (const std::string& line : {std::string(installtext::kBackupLogHeader), DateToStr()}) {
        if (const std::optional<std::string> lacking = FirstCharacterOutsideWindows1251(line)) {
            throw Exception(messages::CharacterOutsideCodePage(path_, *lacking));
        }
        AddLine(Utf8ToWindows1251(line));
    }
}

// Nothing reads the log's lines back: a character of a file name that Windows-1251 lacks may stand as "?" in it
// rather than stop the install.
void BackupLog::Note(std::string_view fileName) {
    AddLine(Utf8ToWindows1251(fileName));
}

void BackupLog::AddLine(std::string_view bytes) {
    bytes_.append(bytes);
    bytes_.append("\r\n");
}

}  // namespace morvex
