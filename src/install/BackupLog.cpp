#include "install/BackupLog.h"

#include "install/InstallTexts.h"
#include "platform/SysUtils.h"

namespace morvex {

BackupLog::BackupLog(const std::string& path) : file_(path, TextFileWriter::Mode::Create) {
    file_.WriteLine(installtext::kBackupLogHeader);
    file_.WriteLine(DateToStr());
}

void BackupLog::Note(std::string_view fileName) {
    file_.WriteLine(fileName);
}

void BackupLog::Close() {
    file_.Close();
}

}  // namespace morvex
