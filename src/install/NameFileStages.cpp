#include "install/NameFileStages.h"

#include "install/InstallTexts.h"
#include "install/MemoUnicode.h"
#include "platform/FileSystem.h"

namespace morvex {

void AddUnitNames(const InstallRun& run, BackupLog& log) {
    const std::string nameFile = run.ModFile(kNameFile);

    run.Status(installtext::kCreatingNameDocument);
    TMemoWithUnicod names;

    run.Status(installtext::kReadingNameFile);
    if (FileExists(nameFile)) {
        CopyFileReplacing(nameFile, run.BackupFile("export_units.txt"));
        log.Note("export_units.txt");
    }
    names.LoadUnicodeFile(nameFile);

    run.Status(installtext::kChangingNameFile);
    for (const std::string& line : run.request.unitNameLines) names.Add(line);

    run.Status(installtext::kWritingNameFile);
    names.SaveUnicodeFile(nameFile);
}

}  // namespace morvex
