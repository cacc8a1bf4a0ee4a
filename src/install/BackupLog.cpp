#include "install/BackupLog.h"

#include "install/InstallTexts.h"
#include "platform/CodePage.h"
#include "platform/SysUtils.h"

namespace morvex {

// Written whole through a temporary file when it is closed: a process killed half-way leaves the last install's log as
// it was, never an empty or a cut one.
BackupLog::BackupLog(const std::string& path) : file_(path, TextFileWriter::Mode::Replace) {
    file_.WriteLine(installtext::kBackupLogHeader);
    file_.WriteLine(DateToStr());
}

// Nothing reads the log's lines back: a character of a file name that Windows-1251 lacks may stand as "?" in it
// rather than stop the install.
void BackupLog::Note(std::string_view fileName) {
    file_.WriteRawLine(Utf8ToWindows1251(fileName));
}

void BackupLog::Close() {
    file_.Close();
}

}  // namespace morvex
