#include "pack/ModUnit.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "install/InstallRun.h"
#include "install/InstallTexts.h"
#include "install/MemoUnicode.h"
#include "install/UnitEntry.h"
#include "install/UnitFileCopies.h"
#include "pack/ModEntries.h"
#include "pack/PackTexts.h"
#include "package/PlainName.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"

namespace morvex {

namespace {

Exception Missing(const char* text, std::initializer_list<std::string> names) {
    return Exception(InstallText(text, names));
}

class ModFiles {
public:
    explicit ModFiles(const std::string& modFolder) : root_(modFolder + "\\") {}

    std::string Path(const std::string& relative) const { return root_ + relative; }

    // The entry named so in one of the mod's 8-bit text files.
    std::optional<std::vector<std::string>> Entry(const char* relative, const std::string& name) const {
        if (!FileExists(Path(relative))) throw Missing(packtext::kNoModFile, {relative});
        TextFileReader file(Path(relative));
        EntryFinder finder(name);
        while (!file.Eof() && !finder.Done()) finder.Take(file.ReadLine());
        return finder.Entry();
    }

    // The file and its size; nothing when there is no such file.
    std::optional<GatheredFile> File(const std::string& relative) const {
        const std::string path = Path(relative);
        if (!FileExists(path)) return std::nullopt;
        const std::uint64_t size = FileReadStream(path).Size();
        if (size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            throw Missing(packtext::kFileTooLarge, {path});
        return GatheredFile{path, size};
    }

private:
    std::string root_;
};

void RequirePlainName(const std::string& name, const char* field) {
    if (!IsPlainName(name)) throw Missing(packtext::kNameNotPlain, {InstallText(field), name});
}

// The name lines of the dictionary key and its two description keys; for a key named twice, the later line.
void GatherNames(const ModFiles& mod, ModUnit& unit) {
    if (!FileExists(mod.Path(kNameFile))) throw Missing(packtext::kNoModFile, {kNameFile});
    TMemoWithUnicod names;
    names.LoadUnicodeFile(mod.Path(kNameFile));
    const std::u16string keys[] = {Utf8ToUtf16("{" + unit.dictName + "}"), Utf8ToUtf16("{" + unit.dictName + "_descr}"),
                                   Utf8ToUtf16("{" + unit.dictName + "_descr_short}")};
    // The lines are looked at where they stand in the document's text: the name file may hold many thousands.
    const std::u16string& text = names.Text();
    std::optional<std::u16string_view> found[3];
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(u"\r\n", start), text.size());
        const std::u16string_view line(text.data() + start, end - start);
        if (!line.empty() && line.front() == u'{') {
            for (std::size_t k = 0; k < 3; ++k) {
                if (SameName(line.substr(0, keys[k].size()), keys[k])) found[k] = line;
            }
        }
        start = end + 2;
    }
    std::vector<std::u16string_view> inFileOrder;
    for (const std::optional<std::u16string_view>& line : found) {
        if (line) inFileOrder.push_back(*line);
    }
    std::sort(inFileOrder.begin(), inFileOrder.end(),
              [](std::u16string_view a, std::u16string_view b) { return a.data() < b.data(); });
    for (std::u16string_view line : inFileOrder) unit.unitNameLines.push_back(Utf16ToUtf8(line));
    if (found[0]) unit.nameText = Utf16ToUtf8(found[0]->substr(keys[0].size()));
}

// The model entry's path in the line, made the mod's own: the line is rewritten with it, and the file's place in the
// mod is returned.
std::string TakeModRelativePath(std::string& line, const LinePath& at, const std::string& modelName) {
    const std::string named = line.substr(at.begin, at.length);
    const std::optional<std::string> relative = ModRelativePath(named);
    if (!relative) throw Missing(packtext::kPathOutsideMod, {modelName, named});
    line.replace(at.begin, at.length, *relative);
    return *relative;
}

void GatherModel(const ModFiles& mod, ModUnit& unit) {
    const std::optional<std::vector<std::string>> entry = mod.Entry(kModelFile, unit.modelName);
    if (!entry) throw Missing(packtext::kNoModelEntry, {unit.modelName, kModelFile});
    unit.modelEntryLines = *entry;
    unit.modelName = ExtractDictName(entry->front(), kTypeNamePosition);

    std::optional<std::string> modelFile;
    std::vector<std::pair<std::string, std::string>> textures;  // faction, place in the mod
    for (std::string& line : unit.modelEntryLines) {
        if (BeginsWithKeyword(line, "skeleton") && unit.skeletonName.empty()) {
            unit.skeletonName = ExtractDictName(line, std::string_view("skeleton").size() + 1);
        } else if (BeginsWithKeyword(line, "texture")) {
            const LinePath at = TexturePathIn(line);
            if (at.faction.empty()) throw Missing(packtext::kTextureWithoutFaction, {unit.modelName, line});
            RequirePlainName(at.faction, packtext::kFieldFaction);
            textures.emplace_back(at.faction, TakeModRelativePath(line, at, unit.modelName));
        } else if (BeginsWithKeyword(line, "model_flexi")) {
            const std::string relative = TakeModRelativePath(line, ModelPathIn(line), unit.modelName);
            if (!modelFile) modelFile = relative;
        }
    }
    if (!modelFile) throw Missing(packtext::kNoModelFileLine, {unit.modelName, kModelFile});
    const std::optional<GatheredFile> model = mod.File(*modelFile);
    if (!model) throw Missing(packtext::kNoModelFile, {mod.Path(*modelFile), unit.modelName});
    unit.model = *model;

    for (const auto& [faction, texture] : textures) {
        GatheredFaction gathered{faction, {}, {}, {}};
        // A texture line names the file without the ".dds" the game's texture files end with.
        std::optional<GatheredFile> file = mod.File(texture + ".dds");
        if (!file) file = mod.File(texture);
        if (!file) throw Missing(packtext::kNoTexture, {mod.Path(texture + ".dds"), faction});
        gathered.texture = *file;

        const std::string card = CardPlace(faction, unit.dictName);
        const std::string info = InfoPlace(faction, unit.dictName);
        const std::optional<GatheredFile> cardFile = mod.File(card);
        const std::optional<GatheredFile> infoFile = mod.File(info);
        if (!cardFile && !infoFile)
            throw Missing(packtext::kFactionWithoutCards, {faction, mod.Path(card), mod.Path(info)});
        if (!cardFile) throw Missing(packtext::kNoCard, {mod.Path(card), faction});
        if (!infoFile) throw Missing(packtext::kNoCard, {mod.Path(info), faction});
        gathered.unitCard = *cardFile;
        gathered.infoCard = *infoFile;
        unit.factions.push_back(gathered);
    }
}

}  // namespace

ModUnit GatherModUnit(const std::string& modFolder, const std::string& unitType) {
    const ModFiles mod(modFolder);
    ModUnit unit;
    const std::optional<std::vector<std::string>> entry = mod.Entry(kUnitListFile, unitType);
    if (!entry) throw Missing(packtext::kNoUnit, {unitType, kUnitListFile});
    unit.unitEntryLines = *entry;
    unit.unitType = ExtractDictName(entry->front(), kTypeNamePosition);

    unit.dictName = DictNameOf(unit.unitEntryLines);
    if (unit.dictName.empty()) throw Missing(packtext::kNoDictionaryLine, {unit.unitType, kUnitListFile});
    RequirePlainName(unit.dictName, packtext::kFieldDictName);
    unit.modelName = SoldierModelOf(unit.unitEntryLines);
    if (unit.modelName.empty()) throw Missing(packtext::kNoSoldierLine, {unit.unitType, kUnitListFile});

    GatherNames(mod, unit);
    GatherModel(mod, unit);
    return unit;
}

}  // namespace morvex
