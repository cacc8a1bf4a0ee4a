// Packing a unit of the game's own files, never installed by us: its entries found whatever their letter case and
// paths, and each thing the mod lacks named with where it was looked for, nothing written.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "imaging/Picture.h"
#include "pack/ModEntries.h"
#include "pack/PackUnit.h"
#include "package/PackageDetails.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/KeptDetails.h"
#include "support/ModFolder.h"
#include "support/TempDir.h"
#include "support/TgaWriter.h"

namespace morvex {
namespace {

namespace fs = std::filesystem;

std::string Crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The entry of "Roman Hastati" between two others, as the game's files write them, with no comment line of ours.
const std::vector<std::string> kHastatiEntry{
    "type             Roman Hastati",
    "dictionary       roman_hastati      ; Hastati",
    "soldier          Roman_Hastati, 40, 0, 1",
    "ownership        romans_julii, romans_brutii",
};

// The three model_flexi lines spell one file in three ways, and the type is in small letters where
// the soldier line has Roman_Hastati. Letter case and slash direction therefore must not matter
// when entries and files are looked up.
const std::vector<std::string> kHastatiModel{
    "type\t\t\t\troman_hastati",
    "skeleton\t\t\tfs_javelinman, fs_swordsman",
    "indiv_range\t\t\t40",
    "texture\t\t\t\tromans_julii, Data\\Models_Unit\\Textures\\Roman_Hastati_Julii.TGA",
    "texture\t\t\t\tromans_brutii, data/models_unit/textures/roman_hastati_brutii.tga  ; the green ones",
    "model_flexi\t\t\tDATA\\MODELS_UNIT\\ROMAN_HASTATI_HIGH.CAS, 15",
    "model_flexi\t\t\tdata\\models_unit\\roman_hastati_high.cas, 30",
    "model_flexi\t\t\tdata/models_unit/Roman_Hastati_High.cas, max",
    "model_sprite\t\t\t60.0, data/sprites/roman_hastati_sprite.spr",
    "model_tri\t\t\t400, 0.5f, 0.5f, 0.5f",
};

class GameUnitTest : public testing::Test {
protected:
    GameUnitTest() {
        test::ModFiles files;
        std::vector<std::string> units{";", "type             roman velites", "dictionary       roman_velites",
                                       "soldier          roman_velites, 40, 0, 1", ""};
        units.insert(units.end(), kHastatiEntry.begin(), kHastatiEntry.end());
        for (const char* line : {"", "", ";;; the next one", "type             roman principes",
                                 "dictionary       roman_principes", "soldier          roman_principes, 40, 0, 1"})
            units.emplace_back(line);
        files.unitList = Crlf(units);
        files.nameFile = test::Utf16File(
            u"\xFEFF{roman_velites}Velites\r\n{roman_hastati}\x0413\x0430\x0441\x0442\x0430\x0442\x044B\r\n"
            u"{roman_hastati_extra}Not this one\r\n{ROMAN_HASTATI_descr_short}Short\r\n"
            u"{roman_hastati_descr}Long\r\n");
        std::vector<std::string> models{"type\t\t\t\troman_velites", "skeleton\t\t\tfs_javelinman", ""};
        models.insert(models.end(), kHastatiModel.begin(), kHastatiModel.end());
        models.emplace_back("");
        models.emplace_back("type\t\t\t\troman_principes");
        files.modelFile = Crlf(models);
        mod_.emplace(dir_.Path() / "mod", files);

        // The files on the disk in letter cases of their own.
        Put("data/models_unit/roman_hastati_high.cas", "the model");
        Put("data/models_unit/textures/roman_hastati_julii.tga.dds", "julii texture");
        Put("data/models_unit/textures/roman_hastati_brutii.tga.dds", "brutii texture");
        for (const char* faction : {"romans_julii", "romans_brutii"}) {
            Put(std::string("data/UI/units/") + faction + "/#roman_hastati.tga", std::string("card ") + faction);
            Put(std::string("data/UI/unit_info/") + faction + "/roman_hastati_info.tga",
                std::string("info ") + faction);
        }
    }

    void Put(const std::string& relative, const std::string& bytes) const {
        fs::create_directories((mod_->Path() / relative).parent_path());
        test::WriteBytes(mod_->File(relative), bytes);
    }
    std::string Mod() const { return mod_->Text(); }

    test::TempDir dir_;
    std::optional<test::ModFolder> mod_;
};

TEST_F(GameUnitTest, IsFoundWhateverItsCaseAndPathsAndPacksItsOwnFiles) {
    const ModUnit unit = GatherModUnit(Mod(), "roman hastati");
    EXPECT_EQ(unit.unitType, "Roman Hastati");
    EXPECT_EQ(unit.unitEntryLines, kHastatiEntry);
    EXPECT_EQ(unit.dictName, "roman_hastati");
    EXPECT_EQ(unit.unitNameLines,
              (std::vector<std::string>{std::string("{roman_hastati}Гастаты"), "{ROMAN_HASTATI_descr_short}Short",
                                        "{roman_hastati_descr}Long"}));
    EXPECT_EQ(unit.nameText, std::string("Гастаты"));
    EXPECT_EQ(unit.modelName, "roman_hastati");
    EXPECT_EQ(unit.skeletonName, "fs_javelinman, fs_swordsman");
    EXPECT_EQ(unit.modelEntryLines, kHastatiModel);  // relative paths already: nothing to take away
    EXPECT_EQ(unit.model.size, 9u);

    const PictureRegistration tga = RegisterTGAPicture();
    // Real cards, since the details decode the first information card.
    test::TgaHeader header;
    header.width = 2;
    header.height = 2;
    const auto card = test::TgaBuilder(header).Append(std::vector<std::uint8_t>(3 * 4, 0x80)).Bytes();
    Put("data/UI/unit_info/romans_julii/roman_hastati_info.tga", std::string(card.begin(), card.end()));
    const std::string package = dir_.File("hastati.morvex");
    PackUnit(Mod(), "ROMAN HASTATI", {}, package);

    test::KeptDetails details;
    ViewedPackage info;
    fs::create_directories(dir_.Path() / "temp");
    const std::string temp = (dir_.Path() / "temp").string() + "/";
    ShowPackageDetails(package, temp, info, details);
    EXPECT_EQ(details.factions, (std::vector<std::string>{"romans_julii", "romans_brutii"}));
    EXPECT_EQ(test::ReadBytes(temp + kModelFileName), "the model");
    EXPECT_EQ(test::ReadBytes(temp + TextureFileName("romans_brutii")), "brutii texture");
    EXPECT_EQ(test::ReadBytes(temp + UnitCardFileName(1)), "card romans_brutii");
    EXPECT_EQ(test::ReadBytes(temp + InfoCardFileName(1)), "info romans_brutii");
    EXPECT_EQ(details.unitEntry, kHastatiEntry);
    EXPECT_EQ(details.modelEntry, kHastatiModel);
}

TEST_F(GameUnitTest, WhatTheModLacksIsNamedAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& mod)> spoil;
        std::vector<std::string> named;  // texts the message holds (UTF-8)
    };
    const auto replaceIn = [](const char* file, std::string from, std::string to) {
        return [=](const fs::path& mod) {
            std::string text = test::ReadBytes((mod / file).string());
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
            test::WriteBytes((mod / file).string(), text);
        };
    };
    const auto removing = [](const char* relative) { return [=](const fs::path& mod) { fs::remove(mod / relative); }; };
    const std::vector<Case> cases{
        {"no such unit",
         replaceIn(test::kModUnitList, "Roman Hastati", "Roman Triarii"),
         {"roman hastati", "data\\export_descr_unit.txt"}},
        {"no model entry",
         replaceIn(test::kModModelFile, "type\t\t\t\troman_hastati", "type\t\t\t\troman_hastati2"),
         {"Roman_Hastati", "data\\descr_model_battle.txt"}},
        {"no model line", replaceIn(test::kModModelFile, "model_flexi", "model_rigid"), {"model_flexi"}},
        {"a missing model file",
         removing("data/models_unit/roman_hastati_high.cas"),
         {"ROMAN_HASTATI_HIGH.CAS", "roman_hastati"}},
        {"a missing texture",
         removing("data/models_unit/textures/roman_hastati_brutii.tga.dds"),
         {"roman_hastati_brutii.tga.dds", "romans_brutii"}},
        {"a missing card",
         removing("data/UI/units/romans_brutii/#roman_hastati.tga"),
         {"#roman_hastati.TGA", "romans_brutii"}},
        {"a faction without cards",
         [](const fs::path& mod) {
             fs::remove_all(mod / "data/UI/units/romans_julii");
             fs::remove_all(mod / "data/UI/unit_info/romans_julii");
         },
         {"romans_julii", "#roman_hastati.TGA", "roman_hastati_INFO.TGA"}},
        {"no name line",
         [](const fs::path& mod) { test::WriteBytes((mod / test::kModNameFile).string(), "\xFF\xFE"); },
         {"{roman_hastati}", "data\\text\\export_units.txt"}},
        {"no name file", removing(test::kModNameFile), {"data\\text\\export_units.txt"}},
        {"a path out of the mod",
         replaceIn(test::kModModelFile, "DATA\\MODELS_UNIT", "..\\..\\MODELS_UNIT"),
         {"..\\..\\MODELS_UNIT\\ROMAN_HASTATI_HIGH.CAS"}},
        {"an owner faction that is no plain name",
         replaceIn(test::kModUnitList, "romans_julii, romans_brutii", "romans_julii, ../romans_brutii"),
         {"../romans_brutii"}},
        {"no dictionary line",
         replaceIn(test::kModUnitList, "dictionary       roman_hastati", "category x"),
         {"dictionary", "Roman Hastati"}},
    };
    // A package over one of the files it is made of, named in another letter case.
    const std::string over = mod_->File("DATA/Models_Unit/Textures/roman_hastati_julii.TGA.dds");
    EXPECT_THROW(PackUnit(Mod(), "roman hastati", {}, over), Exception);
    EXPECT_EQ(test::ReadBytes(mod_->File("data/models_unit/textures/roman_hastati_julii.tga.dds")), "julii texture");

    const std::string package = dir_.File("hastati.morvex");
    test::WriteBytes(package, "an older package");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::FileTree mod = test::ReadFileTree(mod_->Path());
        c.spoil(mod_->Path());
        try {
            PackUnit(Mod(), "roman hastati", {}, package);
            ADD_FAILURE() << "packed";
        } catch (const Exception& failure) {
            for (const std::string& named : c.named) {
                EXPECT_NE(failure.Message().find(std::string(named)), std::string::npos)
                    << named << " in " << std::string(failure.Message());
            }
        }
        EXPECT_EQ(test::ReadBytes(package), "an older package");
        EXPECT_EQ(test::FilesUnder(dir_.Path()).size(), test::FilesUnder(mod_->Path()).size() + 1);
        fs::remove_all(mod_->Path());
        for (const auto& [relative, bytes] : mod) {
            fs::create_directories((mod_->Path() / relative).parent_path());
            test::WriteBytes((mod_->Path() / relative).string(), bytes);
        }
    }
}

#ifndef _WIN32
// What a pack to the same file cut short left beside it (its temporary) goes with the next pack.
TEST_F(GameUnitTest, APackRemovesWhatAPackCutShortLeftBesideItsFile) {
    const std::string package = (dir_.Path() / "out.morvex").string();
    const fs::path leftover = dir_.Path() / "out.morvex.~4242-1";
    test::WriteBytes(leftover.string(), "cut short");
    PackUnit(Mod(), "roman hastati", {}, package);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(package));
}
#endif

// One leading folder is dropped when data comes right after it, in either letter case, so
// a\b\data\x.cas stays as it is. Paths that step up, begin at a drive or root, or are empty give
// no value: without EastWind, data\..\..\x.cas would end one folder above the mod.
TEST(ModEntriesTest, PathsLoseTheSwitchModFolderAndNeverLeaveTheMod) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"EastWind\\data\\models_unit\\x.CAS", "data\\models_unit\\x.CAS"},
        {"EastWind/DATA/x.cas", "DATA/x.cas"},
        {"data\\models_unit\\x.CAS", "data\\models_unit\\x.CAS"},
        {"Data\\x.cas", "Data\\x.cas"},
        {"a\\b\\data\\x.cas", "a\\b\\data\\x.cas"},
        {"..\\x.cas", std::nullopt},
        {"EastWind\\data\\..\\..\\x.cas", std::nullopt},
        {"C:\\Games\\data\\x.cas", std::nullopt},
        {"\\data\\x.cas", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [path, relative] : cases) EXPECT_EQ(ModRelativePath(path), relative) << path;
}

TEST(ModEntriesTest, AnEntryEndsBeforeTheNextTypeLineWithoutTheLinesThatHeadIt) {
    const std::vector<std::string> lines{"type a", "x 1", "", "", "", ";;; installed", "TYPE b", "y", "", "type B"};
    EXPECT_EQ(EntryNamed(lines, "a"), (std::vector<std::string>{"type a", "x 1"}));
    // TYPE b stands earlier and matches when case is ignored; the later type B still wins.
    EXPECT_EQ(EntryNamed(lines, "B"), (std::vector<std::string>{"type B"}));  // an exact match first
    EXPECT_EQ(EntryNamed({"type a", "1", "type a", "2"}, "a"), (std::vector<std::string>{"type a", "1"}));
    // A blank at the end of the wanted name counts, so nothing matches.
    EXPECT_EQ(EntryNamed(lines, "b "), std::nullopt);
    // Blanks before the name and the comment after it are ignored. The empty line stays, because z
    // follows it in the same entry.
    EXPECT_EQ(EntryNamed({"type  c  ; comment", "", "z"}, "C"),
              (std::vector<std::string>{"type  c  ; comment", "", "z"}));
}

}  // namespace
}  // namespace morvex
