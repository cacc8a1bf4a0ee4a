#include "install/NameFileStages.h"

#include "install/InstallTexts.h"
#include "mod/MemoUnicode.h"
#include "mod/WriteFailures.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingFile.h"

namespace morvex {

void AddUnitNames(const InstallRun& run, BackupLog& log) {
    const std::string nameFile = run.ModFile(kNameFile);

    run.Status(installtext::kCreatingNameDocument);
    TMemoWithUnicod names;

    run.Status(installtext::kReadingNameFile);
    if (FileExists(nameFile)) {
        const std::string backup = run.BackupFile("export_units.txt");
        const int error = ReplacingFile::Copy(nameFile, backup);
        log.Note("export_units.txt");
        if (error != 0) throw FileNotWritten(backup, EInOutError(error));
    }
    names.LoadUnicodeFile(nameFile);

    run.Status(installtext::kChangingNameFile);
    for (const std::string& line : run.request.unitNameLines) names.Add(line);

    run.Status(installtext::kWritingNameFile);
    run.Changing(kNameFile);
    WritingFile(nameFile, [&] { names.SaveUnicodeFile(nameFile); });
}

}  // namespace morvex
