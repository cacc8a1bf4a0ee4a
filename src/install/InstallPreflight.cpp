#include "install/InstallPreflight.h"

#include <map>

#include "history/InstallRecord.h"
#include "history/Uninstall.h"
#include "install/InstallChecks.h"
#include "install/InstallPlan.h"
#include "install/InstallRun.h"
#include "install/InstallTexts.h"
#include "install/ModFileKinds.h"
#include "install/ModShapeFindings.h"
#include "install/ModelEntry.h"
#include "install/NameClashes.h"
#include "install/UnitFileCopies.h"
#include "install/UnitListStages.h"
#include "journal/InstallJournal.h"
#include "mod/MemoUnicode.h"
#include "mod/UnitEntry.h"
#include "package/PackageDetails.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileNameCase.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"

namespace morvex {

namespace {

// Nothing means the file is absent, which differs from a size of 0 for an empty file; the report
// keeps the two apart.
std::optional<std::uint64_t> SizeOf(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    return FileReadStream(path).Size();
}

// The bytes lines take in an 8-bit text file: each one in Windows-1251, one byte a character, and its CR LF.
std::uint64_t LinesSize(const std::vector<std::string>& lines) {
    std::uint64_t size = 0;
    for (const std::string& line : lines) size += Utf8ToWindows1251(line).size() + 2;
    return size;
}

// The game's names compare without regard to the case of ASCII letters.
bool SameGameName(const std::string& a, const std::string& b) {
    return LowerCase(a) == LowerCase(b);
}

// The install's own checks, each refusal a finding: a name the mod has already keeps the kind of what it names.
void AddInstallChecks(const InstallRun& run, PreflightReport& report) {
    const InstallCheckResults checked = RunInstallChecks(run, CheckMode::Every);
    for (const CheckRefusal& refused : checked.refusals) {
        PreflightKind kind = PreflightKind::InstallCheck;
        if (refused.clash) {
            kind = *refused.clash == NameClashKind::ModelName ? PreflightKind::ModelTypeInMod
                                                              : PreflightKind::DictionaryInUnitList;
        }
        report.findings.push_back({kind, refused.refusal.why});
    }
    report.installWouldRun = checked.refusals.empty();
}

void CheckNameFile(const InstallRun& run, const std::string& dictName, std::vector<PreflightFinding>& findings) {
    const std::string path = run.ModFile(kNameFile);
    if (!FileExists(path) || dictName.empty()) return;
    TMemoWithUnicod names;
    names.LoadUnicodeFile(path);
    for (const std::u16string& line : names.Lines()) {
        const std::size_t close = line.find(u'}');
        if (line.empty() || line.front() != u'{' || close == std::u16string::npos) continue;
        if (SameGameName(Utf16ToUtf8(line.substr(1, close - 1)), dictName)) {
            findings.push_back({PreflightKind::DictionaryKeyInNames,
                                InstallText(installtext::kPreflightDictionaryKeyInNames, dictName)});
            return;
        }
    }
}

// The history's installs of this unit type that are in the mod now.
void CheckHistory(const InstallRun& run, std::vector<PreflightFinding>& findings) {
    const std::string unitType = UnitTypeOf(run.request.unitEntryLines);
    if (unitType.empty()) return;
    // The unit types are compared exactly here, unlike the model and dictionary names, and each
    // matching record gives its own finding.
    for (const InstallRecord& record : InstalledIntoMod(ReadHistory(run.request.exeFolder), run.request.modFolder)) {
        if (record.unitType != unitType) continue;
        findings.push_back({PreflightKind::InstalledBefore,
                            InstallText(installtext::kPreflightInstalledBefore, {unitType, record.id, record.date})});
    }
}

void RunCrossFileChecks(const InstallRun& run, const PreflightPackage& package, PreflightReport& report) {
    const InstallRequest& request = run.request;
    // A file the checks cannot read is a finding of its own; the other checks go on.
    const auto guarded = [&](auto&& check) {
        try {
            check();
        } catch (const Exception& failure) {
            report.findings.push_back({PreflightKind::Unreadable, failure.Message()});
        }
    };
    // Files the install would refuse as they are (a pipe, an endless device, a file in a folder's place) are not
    // looked at again here.
    if (!ModFileKindRefusal(run)) {
        guarded([&] { FindFilesInFoldersPlace(run, report.findings); });
        guarded([&] { FindUnknownOwners(run, report.findings); });
        guarded([&] { FindTypeInOtherCase(run, report.findings); });
        guarded([&] { CheckNameFile(run, DictNameOf(request.unitEntryLines), report.findings); });
    }
    CheckHistory(run, report.findings);
    for (std::size_t i = package.cardSets; i < request.factions.size(); ++i) {
        report.findings.push_back({PreflightKind::FactionWithoutCards,
                                   InstallText(installtext::kPreflightFactionWithoutCards, request.factions[i])});
    }
    for (const std::string& line : request.unitEntryLines) {
        if (BeginsWithKeyword(line, "soldier") && line.find(',') == std::string::npos) {
            report.findings.push_back(
                {PreflightKind::SoldierWithoutComma, InstallText(installtext::kPreflightSoldierWithoutComma, line)});
        }
    }
}

// The size of a file of the temp folder when the install copies it: as the package writes it, or as it is now.
std::optional<std::uint64_t> TempFileSize(const InstallRun& run, const PreflightPackage& package,
                                          const std::string& name) {
    // What the package will write goes before what lies in the temp folder now, since extracting
    // replaces it. When two extracted names are the same file, the later size counts, because the
    // loop does not stop at the first.
    std::optional<std::uint64_t> size;
    for (const auto& [extracted, bytes] : package.extracted) {
        if (SameFileName(extracted, name)) size = bytes;
    }
    return size ? size : SizeOf(run.TempFile(name));
}

// The copy stage's sources, in the order of its targets (UnitFileTargets).
std::vector<std::string> CopySources(const InstallRequest& request) {
    // PlanFiles pairs sources and targets by index alone, so a change of order here would give
    // files each other's sizes. Two factions make 1 + 2 * 3 = 7 sources. The texture is named
    // after the faction, the cards after its position.
    std::vector<std::string> sources{kModelFileName};
    for (std::size_t i = 0; i < request.factions.size(); ++i) {
        const int cardSet = static_cast<int>(i);
        sources.push_back(TextureFileName(request.factions[i]));
        sources.push_back(UnitCardFileName(cardSet));
        sources.push_back(InfoCardFileName(cardSet));
    }
    return sources;
}

// Builds a map from journal key to later size, then walks the plan and looks each file up in it.
// The keys fold letter case, so factions differing only in case share one entry, and the last size
// set stays.
void PlanFiles(InstallRun& run, const PreflightPackage& package, PreflightReport& report) {
    // Must come first: run.dictName is used for the targets and the plan below, and the sizes are
    // to be those of the prepared entry.
    PrepareUnitEntry(run);
    const InstallRequest& request = run.request;
    std::map<std::u16string, std::optional<std::uint64_t>> after;

    const auto beforeOf = [&](const std::string& relative) { return SizeOf(run.ModFile(relative)); };
    // The unit list only grows at its end, so its new size is the old one, 0 when absent, plus the
    // added lines.
    after[JournalPathKey(kUnitListFile)] =
        beforeOf(kUnitListFile).value_or(0) + LinesSize(UnitListLines(request.unitEntryLines));

    TMemoWithUnicod names;
    names.LoadUnicodeFile(run.ModFile(kNameFile));
    for (const std::string& line : request.unitNameLines) names.Add(line);
    // Counted from the whole new text and not from the old size, because the install may rewrite
    // the file's line breaks. Two bytes stand before the text and each UTF-16 unit takes two: 10
    // units make 22 bytes.
    after[JournalPathKey(kNameFile)] = 2 + 2 * std::uint64_t{names.Text().size()};

    after[JournalPathKey(kModelFile)] = beforeOf(kModelFile).value_or(0) + LinesSize(ModelEntryLines(request));

    const std::vector<std::string> targets = UnitFileTargets(request, run.dictName);
    const std::vector<std::string> sources = CopySources(request);
    for (std::size_t i = 0; i < targets.size() && i < sources.size(); ++i) {
        // A source the temp folder lacks is skipped: the target keeps what it had.
        if (const std::optional<std::uint64_t> size = TempFileSize(run, package, sources[i]))
            after[JournalPathKey(targets[i])] = size;
    }

    const InstallPlan plan = PlanInstall(request, run.dictName);
    for (const std::string& file : plan.files) {
        PreflightFile planned{file, beforeOf(file), std::nullopt};
        const auto found = after.find(JournalPathKey(file));
        // No entry means nothing is copied over the file, so it keeps its size, or stays absent if
        // it was.
        planned.after = found != after.end() ? found->second : planned.before;
        report.files.push_back(planned);
    }
    report.newFolders = plan.newFolders;
}

}  // namespace

PreflightReport PreflightInstall(const InstallRequest& request, const PreflightPackage& package) {
    PreflightReport report;
    // The dry run has no effect to show.
    InstallSink quiet;
    InstallRun run(request, quiet);
    AddInstallChecks(run, report);
    RunCrossFileChecks(run, package, report);
    if (report.installWouldRun) {
        try {
            PlanFiles(run, package, report);
        } catch (const Exception& failure) {
            report.findings.push_back({PreflightKind::Unreadable, failure.Message()});
        }
    }
    return report;
}

}  // namespace morvex
