// The install needs a card it can show. The install dialog, "morvex install" and "morvex check" all build their
// request here, so a package whose dialog card cannot be loaded is refused by the one rule, wherever that card comes
// from: the package's own first small card, or for a package without cards the one the temp folder holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "imaging/Bitmap.h"
#include "imaging/Picture.h"
#include "imaging/TGA.h"
#include "install/InstallRequest.h"
#include "platform/Errors.h"
#include "platform/Stream.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

namespace fs = std::filesystem;

std::string SmallCard() {
    MemoryWriteStream stream;
    WriteTGA(Bitmap(PixelFormat::Bgr24, 4, 3), stream);
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

struct CardCase {
    const char* name;
    DialogCard place;
    std::string recordCard;               // the card the record holds (DialogCard::InRecord)
    std::optional<std::string> tempCard;  // "#UNIT_0.TGA" in the temp folder; none: no such file
    bool shown;
};

TEST(InstallRequestTest, APackageWithoutACardItCanShowIsRefused) {
    const PictureLoaders loaders;  // as both programs have them from their start
    const std::vector<CardCase> cases = {
        {"the package's own card", DialogCard::InRecord, SmallCard(), std::nullopt, true},
        {"the package's card is no picture", DialogCard::InRecord, "not a card", SmallCard(), false},
        {"the package's card is empty", DialogCard::InRecord, "", SmallCard(), false},
        {"the temp folder's card", DialogCard::InTempFolder, "", SmallCard(), true},
        {"no card in the temp folder", DialogCard::InTempFolder, SmallCard(), std::nullopt, false},
        {"the temp folder's card is no picture", DialogCard::InTempFolder, "", "not a card", false},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir program;
        fs::create_directories(program.Path() / "temp");
        if (c.tempCard) test::WriteBytes((program.Path() / "temp" / "#UNIT_0.TGA").string(), *c.tempCard);
        ViewedPackage package;
        package.captions = {"Hastati"};
        package.factions = {"romans_julii"};
        package.cardSets = 1;
        package.dialogCard = c.place;
        package.unitCard.assign(c.recordCard.begin(), c.recordCard.end());
        InstallChoices choices;
        choices.modFolder = (program.Path() / "mod").string();
        if (c.shown) {
            const InstallRequest request = MakeInstallRequest(program.Text(), package, choices);
            EXPECT_EQ(request.unitTitle, "Hastati");
            EXPECT_EQ(request.factions, package.factions);
        } else {
            EXPECT_THROW(MakeInstallRequest(program.Text(), package, choices), Exception);
        }
    }
}

// The picture's own failure names the file the dialog would have shown, as the install dialog's box does.
TEST(InstallRequestTest, AMissingTempCardIsNamedInTheRefusal) {
    const PictureLoaders loaders;
    test::TempDir program;
    ViewedPackage package;
    package.dialogCard = DialogCard::InTempFolder;
    try {
        MakeInstallRequest(program.Text(), package, {});
        ADD_FAILURE() << "the request was made without a card";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "Cannot open file " + program.Text() + "\\temp\\#UNIT_0.TGA");
    }
}

}  // namespace
}  // namespace morvex
