// The units a mod's unit list offers to the pack dialog: every entry's type and dictionary name, in file order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pack/ModUnitList.h"
#include "platform/Errors.h"
#include "support/ModFolder.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

TEST(ModUnitListTest, ListsEachEntrysTypeAndDictionaryInFileOrder) {
    TempDir dir;
    ModFiles files;
    files.unitList =
        "; units\r\n"
        "type             roman hastati\r\n"
        "dictionary       roman_hastati      ; Hastati\r\n"
        "soldier          roman_hastati, 40, 0, 1\r\n"
        "\r\n"
        "type             no dictionary\r\n"
        "category         infantry\r\n"
        "  type           not a type line\r\n"
        "Type             Greek Archers\r\n"
        "dictionary       greek_archers\r\n";
    const ModFolder mod(dir.Path() / "mod", files);
    const std::vector<ListedUnit> units = ListModUnits(mod.Text());
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].unitType, "roman hastati");
    EXPECT_EQ(units[0].dictName, "roman_hastati");
    EXPECT_EQ(units[1].unitType, "no dictionary");
    EXPECT_EQ(units[1].dictName, "");
    EXPECT_EQ(units[2].unitType, "Greek Archers");
    EXPECT_EQ(units[2].dictName, "greek_archers");
}

TEST(ModUnitListTest, AModWithoutAUnitListNamesTheFile) {
    TempDir dir;
    ModFiles files;
    files.unitList.reset();
    const ModFolder mod(dir.Path() / "mod", files);
    try {
        ListModUnits(mod.Text());
        FAIL() << "no failure";
    } catch (const Exception& failure) {
        EXPECT_NE(failure.Message().find("export_descr_unit.txt"), std::string::npos) << failure.Message();
    }
}

}  // namespace
}  // namespace morvex::test
