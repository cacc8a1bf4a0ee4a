#include "install/NameFileStages.h"

#include "install/InstallTexts.h"
#include "mod/MemoUnicode.h"
#include "mod/WriteFailures.h"

namespace morvex {

void AddUnitNames(const InstallRun& run) {
    const std::string nameFile = run.ModFile(kNameFile);

    run.Status(installtext::kCreatingNameDocument);
    TMemoWithUnicod names;

    run.Status(installtext::kReadingNameFile);
    const std::string held = names.LoadUnicodeFile(nameFile);

    run.Status(installtext::kChangingNameFile);
    for (const std::string& line : run.request.unitNameLines) names.Add(line);

    run.Status(installtext::kWritingNameFile);
    run.Changing(kNameFile);
    WritingFile(nameFile, [&] { run.LeftText(kNameFile, names.SaveUnicodeFileOver(nameFile, held)); });
}

}  // namespace morvex
