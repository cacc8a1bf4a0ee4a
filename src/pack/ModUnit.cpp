#include "pack/ModUnit.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "install/InstallTexts.h"
#include "mod/MemoUnicode.h"
#include "mod/ModFiles.h"
#include "mod/UnitEntry.h"
#include "mod/UnitFilePlaces.h"
#include "pack/ModEntries.h"
#include "pack/PackTexts.h"
#include "package/PlainName.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"

namespace morvex {

namespace {

Exception Missing(const char* text, std::initializer_list<std::string> names) {
    return Exception(InstallText(text, names));
}

// Turns places relative to the mod's folder into full paths and reads there. A missing text file
// throws, while a missing unit file comes back as nothing, so that the caller can try another name
// or say what the file was for.
class ModFiles {
public:
    explicit ModFiles(const std::string& modFolder) : root_(modFolder + "\\") {}

    std::string Path(const std::string& relative) const { return root_ + relative; }

    // The entry named so in one of the mod's 8-bit text files.
    std::optional<std::vector<std::string>> Entry(const char* relative, const std::string& name) const {
        if (!FileExists(Path(relative))) throw Missing(packtext::kNoModFile, {relative});
        TextFileReader file(Path(relative));
        // Reading stops at the first type line after an exact match. A match in other letter case
        // needs the whole file read, since an exact one may still follow.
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

// The dictionary name and the factions become parts of the cards' paths, so a delimiter or ".." in
// one could lead to another folder.
void RequirePlainName(const std::string& name, const char* field) {
    if (!IsPlainName(name)) throw Missing(packtext::kNameNotPlain, {InstallText(field), name});
}

// A line of the name file: "{key}" and maybe text after it starts an entry, "¬" a comment, anything else is a text
// line of the entry before it.
bool IsTagLine(std::u16string_view line) {
    return !line.empty() && line.front() == u'{';
}
bool IsCommentLine(std::u16string_view line) {
    return !line.empty() && line.front() == u'\u00AC';
}
bool IsBlankText(std::u16string_view line) {
    return std::all_of(line.begin(), line.end(), [](char16_t c) { return c <= 32; });
}
std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && text.front() <= 32) text.remove_prefix(1);
    while (!text.empty() && text.back() <= 32) text.remove_suffix(1);
    return text;
}

// The entries of the dictionary key and its two description keys; for a key named twice, the later entry.
void GatherNames(const ModFiles& mod, ModUnit& unit) {
    if (!FileExists(mod.Path(kNameFile))) throw Missing(packtext::kNoModFile, {kNameFile});
    TMemoWithUnicod names;
    names.LoadUnicodeFile(mod.Path(kNameFile));
    const std::u16string keys[] = {Utf8ToUtf16("{" + unit.dictName + "}"), Utf8ToUtf16("{" + unit.dictName + "_descr}"),
                                   Utf8ToUtf16("{" + unit.dictName + "_descr_short}")};
    // The lines are looked at where they stand in the document's text: the name file may hold many thousands.
    const std::u16string& text = names.Text();
    std::optional<std::vector<std::u16string_view>> found[3];
    std::optional<std::vector<std::u16string_view>>* current = nullptr;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(u"\r\n", start), text.size());
        const std::u16string_view line(text.data() + start, end - start);
        start = end + 2;
        if (IsTagLine(line)) {
            current = nullptr;
            for (std::size_t k = 0; k < 3; ++k) {
                if (SameName(line.substr(0, keys[k].size()), keys[k])) current = &found[k];
            }
            if (current) *current = std::vector<std::u16string_view>{line};
        } else if (IsCommentLine(line)) {
            current = nullptr;
        } else if (current) {
            (*current)->push_back(line);
        }
    }
    std::vector<std::vector<std::u16string_view>> inFileOrder;
    for (std::optional<std::vector<std::u16string_view>>& entry : found) {
        if (!entry) continue;
        // Empty lines at an entry's end only part it from the next.
        while (entry->size() > 1 && IsBlankText(entry->back())) entry->pop_back();
        inFileOrder.push_back(*entry);
    }
    std::sort(inFileOrder.begin(), inFileOrder.end(),
              [](const auto& a, const auto& b) { return a.front().data() < b.front().data(); });
    for (const auto& entry : inFileOrder) {
        for (std::u16string_view line : entry) unit.unitNameLines.push_back(Utf16ToUtf8(line));
    }
    if (found[0]) {
        // "{key}\tText", or "{key}" alone with the text on the line after it.
        std::u16string_view title = Trimmed(found[0]->front().substr(keys[0].size()));
        for (std::size_t i = 1; title.empty() && i < found[0]->size(); ++i) title = Trimmed((*found[0])[i]);
        unit.nameText = Utf16ToUtf8(title);
    }
}

// The model entry's path in the line, made the mod's own: the line is rewritten with it, and the file's place in the
// mod is returned; nothing when the path could reach outside the mod.
std::optional<std::string> ModRelativeIn(std::string& line, const LinePath& at) {
    const std::optional<std::string> relative = ModRelativePath(line.substr(at.begin, at.length));
    if (relative) line.replace(at.begin, at.length, *relative);
    return relative;
}

std::string TakeModRelativePath(std::string& line, const LinePath& at, const std::string& modelName) {
    const std::string named = line.substr(at.begin, at.length);
    const std::optional<std::string> relative = ModRelativeIn(line, at);
    if (!relative) throw Missing(packtext::kPathOutsideMod, {modelName, named});
    return *relative;
}

// The names of a line's value after its keyword, separated by ",", each trimmed; up to a ";" comment.
std::vector<std::string> ListedNames(std::string_view line, std::string_view keyword) {
    std::string_view value = line.substr(std::min(keyword.size(), line.size()));
    value = value.substr(0, value.find(';'));
    std::vector<std::string> names;
    for (std::size_t from = 0; from <= value.size();) {
        const std::size_t comma = std::min(value.find(',', from), value.size());
        std::string name = Trim(value.substr(from, comma - from));
        if (!name.empty()) names.push_back(std::move(name));
        from = comma + 1;
    }
    return names;
}

std::vector<std::string> NamesOnLines(const std::vector<std::string>& entry, std::string_view keyword) {
    std::vector<std::string> names;
    for (const std::string& line : entry) {
        if (!BeginsWithKeyword(line, keyword)) continue;
        if (line.size() > keyword.size() && static_cast<unsigned char>(line[keyword.size()]) > ' ') continue;
        for (std::string& name : ListedNames(line, keyword)) names.push_back(std::move(name));
    }
    return names;
}

bool Holds(const std::vector<std::string>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameName(n, name); });
}

// A model entry's lines that the install does not write, so that a package loses them.
bool IsLineNotCarried(const std::string& line) {
    for (const char* keyword : {"pbr_texture", "no_variation", "model_flexi_m"}) {
        if (BeginsWithKeyword(line, keyword)) return true;
    }
    return false;
}

// A model_sprite line's sprite file: its last field, after the last ",".
std::string SpritePathIn(std::string_view line) {
    line = line.substr(0, line.find(';'));
    const std::size_t comma = line.rfind(',');
    if (comma == std::string_view::npos) return {};
    return Trim(line.substr(comma + 1));
}

std::string UnifiedPath(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return LowerCase(path);
}

std::optional<GatheredFile> FirstFile(const ModFiles& mod, std::initializer_list<std::string> places) {
    for (const std::string& place : places) {
        if (std::optional<GatheredFile> file = mod.File(place)) return file;
    }
    return std::nullopt;
}

struct Texture {
    std::string faction;  // "" for the default texture
    std::string place;    // in the mod, as the line names it (without ".dds")
};

void GatherModel(const ModFiles& mod, ModUnit& unit, const std::vector<std::string>& owners) {
    const std::optional<std::vector<std::string>> entry = mod.Entry(kModelFile, unit.modelName);
    if (!entry) throw Missing(packtext::kNoModelEntry, {unit.modelName, kModelFile});
    unit.modelEntryLines = *entry;
    unit.modelName = ExtractDictName(entry->front(), kTypeNamePosition);

    std::optional<std::string> modelFile;
    std::vector<Texture> textures;
    for (std::string& line : unit.modelEntryLines) {
        if (IsLineNotCarried(line)) {
            unit.notCarried.push_back(InstallText(packtext::kNotCarriedLine, Trim(line)));
        } else if (BeginsWithKeyword(line, "skeleton") && unit.skeletonName.empty()) {
            unit.skeletonName = ExtractDictName(line, std::string_view("skeleton").size() + 1);
        } else if (BeginsWithKeyword(line, "texture")) {
            const LinePath at = TexturePathIn(line);
            // A texture of a faction that is not packed may name what it likes.
            const bool packed = at.faction.empty() || owners.empty() || Holds(owners, at.faction);
            if (!packed) {
                ModRelativeIn(line, at);
                continue;
            }
            if (!at.faction.empty()) RequirePlainName(at.faction, packtext::kFieldFaction);
            textures.push_back({at.faction, TakeModRelativePath(line, at, unit.modelName)});
        } else if (BeginsWithKeyword(line, "model_flexi")) {
            const std::string relative = TakeModRelativePath(line, ModelPathIn(line), unit.modelName);
            if (!modelFile) {
                modelFile = relative;
            } else if (UnifiedPath(relative) != UnifiedPath(*modelFile)) {
                unit.notCarried.push_back(InstallText(packtext::kNotCarriedModelFile, relative));
            }
        } else if (BeginsWithKeyword(line, "model_sprite")) {
            const std::string sprite = SpritePathIn(line);
            if (!sprite.empty()) unit.notCarried.push_back(InstallText(packtext::kNotCarriedSprite, sprite));
        }
    }
    if (!modelFile) throw Missing(packtext::kNoModelFileLine, {unit.modelName, kModelFile});
    const std::optional<GatheredFile> model = mod.File(*modelFile);
    if (!model) throw Missing(packtext::kNoModelFile, {mod.Path(*modelFile), unit.modelName});
    unit.model = *model;

    std::vector<std::string> factions = owners;
    if (factions.empty()) {
        for (const Texture& texture : textures) {
            if (!texture.faction.empty() && !Holds(factions, texture.faction)) factions.push_back(texture.faction);
        }
    }
    const std::vector<std::string> attributes = NamesOnLines(unit.unitEntryLines, "attributes");
    const bool mercenary = Holds(attributes, "mercenary_unit");
    for (const std::string& faction : factions) {
        RequirePlainName(faction, packtext::kFieldFaction);
        // Its own texture line, else the default one; the last line of either kind, as the game reads them.
        const Texture* own = nullptr;
        const Texture* fallback = nullptr;
        for (const Texture& texture : textures) {
            if (texture.faction.empty()) fallback = &texture;
            if (!texture.faction.empty() && SameName(texture.faction, faction)) own = &texture;
        }
        const Texture* texture = own ? own : fallback;
        if (!texture) throw Missing(packtext::kNoTextureLine, {unit.modelName, faction});
        GatheredFaction gathered{faction, {}, {}, {}};
        // A texture line names the file without the ".dds" the game's texture files end with.
        const std::optional<GatheredFile> file = FirstFile(mod, {texture->place + ".dds", texture->place});
        if (!file) throw Missing(packtext::kNoTexture, {mod.Path(texture->place + ".dds"), faction});
        gathered.texture = *file;

        const std::string card = CardPlace(faction, unit.dictName);
        const std::string info = InfoPlace(faction, unit.dictName);
        // A mercenary's cards may be the ones every faction hiring it shows.
        const std::string mercCard = "data\\UI\\units\\mercs\\" + CardName(unit.dictName);
        const std::string mercInfo = "data\\UI\\unit_info\\merc\\" + InfoName(unit.dictName);
        const std::optional<GatheredFile> cardFile = mercenary ? FirstFile(mod, {card, mercCard}) : mod.File(card);
        const std::optional<GatheredFile> infoFile = mercenary ? FirstFile(mod, {info, mercInfo}) : mod.File(info);
        if (!cardFile && !infoFile)
            throw Missing(packtext::kFactionWithoutCards, {faction, mod.Path(card), mod.Path(info)});
        if (!cardFile) throw Missing(packtext::kNoCard, {mod.Path(card), faction});
        if (!infoFile) throw Missing(packtext::kNoCard, {mod.Path(info), faction});
        gathered.unitCard = *cardFile;
        gathered.infoCard = *infoFile;
        unit.factions.push_back(gathered);
    }
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// The owners to pack: those of the ownership lines, or only the ones asked for, in the owners' order.
std::vector<std::string> OwnersToPack(const ModUnit& unit, const std::vector<std::string>& asked) {
    const std::vector<std::string> owners = NamesOnLines(unit.unitEntryLines, "ownership");
    if (asked.empty()) return owners;
    for (const std::string& faction : asked) {
        if (!Holds(owners, faction)) throw Missing(packtext::kNotAnOwner, {faction, unit.unitType, Joined(owners)});
    }
    std::vector<std::string> chosen;
    for (const std::string& owner : owners) {
        if (Holds(asked, owner)) chosen.push_back(owner);
    }
    return chosen;
}

}  // namespace

ModUnit GatherModUnit(const std::string& modFolder, const std::string& unitType,
                      const std::vector<std::string>& factions) {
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

    const std::vector<std::string> owners = OwnersToPack(unit, factions);
    GatherNames(mod, unit);
    GatherModel(mod, unit, owners);
    return unit;
}

}  // namespace morvex
