#include "install/ModFileKinds.h"

#include <set>

#include "install/InstallPlan.h"
#include "install/InstallTexts.h"
#include "journal/InstallJournal.h"
#include "mod/MemoUnicode.h"
#include "mod/UnitEntry.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/PathKind.h"

namespace morvex {

namespace {

// Why what stands at a file's place is not a file; nothing for a regular file or none at all.
std::optional<std::string> NotAFile(PathKind kind) {
    switch (kind) {
        case PathKind::Missing:
        case PathKind::Regular:
            return std::nullopt;
        case PathKind::Folder:
            return InstallText(installtext::kKindFolder);
        case PathKind::DeadLink:
            return InstallText(installtext::kKindDeadLink);
        case PathKind::LinkLoop:
            return InstallText(installtext::kKindLinkLoop);
        case PathKind::SystemFile:
            break;
    }
    return InstallText(installtext::kKindSystemFile);
}

bool StartsUtf16(const std::string& path) {
    try {
        FileReadStream stream(path);
        char start[2] = {};
        return stream.Read(start, 2) == 2 && BeginsWithUnicodeMark(std::string(start, 2));
    } catch (const Exception&) {
        return false;  // the read that follows names what is wrong
    }
}

}  // namespace

std::optional<std::string> ModFileKindRefusal(const InstallRun& run) {
    for (const char* text : {kUnitListFile, kNameFile, kModelFile}) {
        const std::string path = run.ModFile(text);
        const PathInfo info = InfoOfPath(path);
        if (const std::optional<std::string> why = NotAFile(info.kind)) {
            return InstallText(installtext::kModFileNotAFile, {path, *why});
        }
        if (info.kind == PathKind::Missing && text == std::string(kUnitListFile)) {
            return InstallText(installtext::kNoUnitList, path);
        }
        if (info.kind != PathKind::Regular) continue;
        if (info.size > kMaxModTextBytes) return InstallText(installtext::kModFileTooLarge, path);
        if (text != std::string(kNameFile) && StartsUtf16(path)) return InstallText(installtext::kModFileUtf16, path);
    }
    // Every folder on the way to a file the install writes, looked at once.
    std::set<std::u16string> seen;
    for (const std::string& file : PlannedFiles(run.request, DictNameOf(run.request.unitEntryLines))) {
        for (std::size_t end = file.find('\\'); end != std::string::npos; end = file.find('\\', end + 1)) {
            const std::string folder = file.substr(0, end);
            if (!seen.insert(JournalPathKey(folder)).second) continue;
            const PathKind kind = InfoOfPath(run.ModFile(folder)).kind;
            if (kind == PathKind::Folder || kind == PathKind::Missing) continue;
            if (kind == PathKind::Regular || kind == PathKind::SystemFile) {
                return InstallText(installtext::kModFolderIsAFile, run.ModFile(folder));
            }
            return InstallText(installtext::kModFileNotAFile, {run.ModFile(folder), *NotAFile(kind)});
        }
        if (const std::optional<std::string> why = NotAFile(InfoOfPath(run.ModFile(file)).kind)) {
            return InstallText(installtext::kModFileNotAFile, {run.ModFile(file), *why});
        }
    }
    return std::nullopt;
}

}  // namespace morvex
