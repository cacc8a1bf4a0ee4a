#include "install/UnitListStages.h"

#include "install/InstallTexts.h"
#include "mod/UnitEntry.h"
#include "mod/WriteFailures.h"
#include "platform/TextFile.h"

namespace morvex {

void PrepareUnitEntry(InstallRun& run) {
    run.sink.Started();
    run.Status(installtext::kProcessingUnitData);
    std::vector<std::string>& lines = run.request.unitEntryLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (BeginsWithKeyword(lines[i], "soldier")) {
            lines[i] = RewrittenSoldierLine(lines[i], run.request.modelName);
            run.sink.RewriteUnitEntryLine(i, lines[i]);
        }
        if (BeginsWithKeyword(lines[i], "dictionary"))
            run.dictName = ExtractDictName(lines[i], kDictionaryNamePosition);
    }
}

std::vector<std::string> UnitListLines(const std::vector<std::string>& preparedEntry) {
    std::vector<std::string> lines{"", "", "", FixedText(installtext::kUnitListComment)};
    lines.insert(lines.end(), preparedEntry.begin(), preparedEntry.end());
    return lines;
}

void AppendUnitEntry(const InstallRun& run) {
    run.Changing(kUnitListFile);
    WritingFile(run.ModFile(kUnitListFile), [&] {
        TextFileWriter unitList(run.ModFile(kUnitListFile), TextFileWriter::Mode::AppendInPlace);
        for (const std::string& line : UnitListLines(run.request.unitEntryLines)) unitList.WriteLine(line);
        unitList.Close();
        run.LeftText(kUnitListFile, unitList.ReplacedWith());
    });
}

}  // namespace morvex
