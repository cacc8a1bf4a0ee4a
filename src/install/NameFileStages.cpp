#include "install/NameFileStages.h"

#include "install/InstallTexts.h"
#include "mod/MemoUnicode.h"
#include "mod/WriteFailures.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"

namespace morvex {

void AddUnitNames(const InstallRun& run, BackupLog& log) {
    const std::string nameFile = run.ModFile(kNameFile);

    run.Status(installtext::kCreatingNameDocument);
    TMemoWithUnicod names;

    run.Status(installtext::kReadingNameFile);
    if (FileExists(nameFile)) {
        const std::string backup = run.BackupFile("export_units.txt");
        const bool copied = CopyFileReplacing(nameFile, backup);
        const int error = syserr::LastError();
        log.Note("export_units.txt");
        if (!copied) throw FileNotWritten(backup, EInOutError(error));
    }
    names.LoadUnicodeFile(nameFile);

    run.Status(installtext::kChangingNameFile);
    for (const std::string& line : run.request.unitNameLines) names.Add(line);

    run.Status(installtext::kWritingNameFile);
    run.Changing(kNameFile);
    WritingFile(nameFile, [&] { run.LeftText(kNameFile, names.SaveUnicodeFile(nameFile)); });
}

}  // namespace morvex
