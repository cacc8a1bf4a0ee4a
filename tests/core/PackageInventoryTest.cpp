// A package read without extracting: the same values and blob sizes as the details extract, the big blobs passed
// over, and the reader's failures at the same places.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "imaging/Picture.h"
#include "package/PackageDetails.h"
#include "package/PackageInventory.h"
#include "support/FailureMessage.h"
#include "support/FileBytes.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"
#include "support/TgaWriter.h"

namespace morvex {
namespace {

using test::Field;
using test::Package;
using test::PackageContent;

// Byte i is i * 31 + seed cut to eight bits, so seed 1 gives 1, 32, 63 and so on. Since 31 is odd,
// 256 bytes pass before the run repeats, and a different seed makes each blob start with a
// different byte.
test::Bytes Patterned(std::size_t size, unsigned seed) {
    test::Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + seed);
    return bytes;
}

class PackageInventoryTest : public testing::Test {
protected:
    PackageInventoryTest() {
        // Blobs on both sides of the reader's 4096-byte read-ahead, so that a skip lands inside it and beyond it.
        test::TgaHeader header;
        header.width = 2;
        header.height = 2;
        // The first info card is a real 2 by 2 TGA, its 12 bytes giving each of the four pixels
        // three. The other blobs are arbitrary bytes.
        const test::Bytes card = test::TgaBuilder(header).Append(Patterned(12, 1)).Bytes();
        content_.cardSets = {{"a", card, Patterned(5000, 2)}, {"b", Patterned(40, 3), Patterned(9000, 4)}};
        content_.modelData = Patterned(70000, 5);
        content_.textures = {{"romans", Patterned(4096, 6)}, {"greeks", Patterned(3, 7)}};
        content_.unitEntryLines = {"type x", "dictionary x"};
    }

    // Saves under a fixed name and returns the failure's message, or an empty string on success.
    // The inventory is passed in rather than returned, so a test can still look at what was filled
    // in before a failure.
    std::string Read(const Package& package, InventoryReach reach, PackageInventory& into) const {
        package.Save(dir_.File("unit.morvex"));
        return test::FailureMessage([&] { ReadPackageInventory(dir_.File("unit.morvex"), reach, into); });
    }

    test::TempDir dir_;
    PackageContent content_;
};

TEST_F(PackageInventoryTest, HoldsWhatTheDetailsShowAndTheSizesOfWhatTheyExtract) {
    const Package package(content_);
    PackageInventory inventory;
    ASSERT_EQ(Read(package, {}, inventory), "");
    EXPECT_TRUE(inventory.whole);
    EXPECT_EQ(inventory.formatTag, content_.formatTag);
    EXPECT_EQ(inventory.captions,
              (std::vector<std::string>{content_.unitTitle, content_.sourceMod, content_.unitAuthor,
                                        content_.packAuthor, content_.unitVersion, content_.comment}));
    EXPECT_EQ(inventory.modelName, content_.modelName);
    EXPECT_EQ(inventory.skeletonName, content_.skeletonName);
    EXPECT_EQ(inventory.modelEntryLines, content_.modelEntryLines);
    EXPECT_EQ(inventory.unitEntryLines, content_.unitEntryLines);
    EXPECT_EQ(inventory.unitNameLines, content_.unitNameLines);
    EXPECT_TRUE(inventory.infoCard0.empty());

    // The details of the same package write exactly the files the inventory names, at the sizes it gives.
    const PictureRegistration tga = RegisterTGAPicture();
    std::filesystem::create_directory(dir_.Path() / "temp");
    ViewedPackage info;
    PackageDetailsSink sink;
    ShowPackageDetails(dir_.File("unit.morvex"), dir_.File("temp") + "\\", info, sink);
    std::map<std::string, std::uint64_t> extracted;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path() / "temp"))
        extracted[entry.path().filename().string()] = entry.file_size();
    std::map<std::string, std::uint64_t> named;
    for (const auto& [name, size] : ExtractedFiles(inventory)) named[name] = size;
    EXPECT_EQ(named, extracted);
}

TEST_F(PackageInventoryTest, KeepsTheFirstCardsWhenAskedAndStopsAfterTheFactionsForTheList) {
    Package package(content_);
    package.CutAfter({Field::TextureData, 1});
    PackageInventory inventory;
    int calls = 0;
    InventoryReach reach;
    // The package ends right after the second texture. A read that went on to the model name would
    // run out of bytes, so the empty failure below shows that it stopped in time.
    reach.toTheEnd = false;
    reach.keepInfoCard0 = true;
    reach.keepUnitCard0 = true;
    // The expectations inside check the moment of the call: both card sets are in, and the model's
    // size is not yet known.
    reach.afterCardSets = [&](const PackageInventory& read) {
        ++calls;
        EXPECT_EQ(read.cardSets.size(), 2u);
        EXPECT_FALSE(read.modelSize.has_value());
    };
    ASSERT_EQ(Read(package, reach, inventory), "");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(inventory.whole);
    EXPECT_EQ(inventory.infoCard0, content_.cardSets[0].infoCard);
    EXPECT_EQ(inventory.unitCard0, content_.cardSets[0].unitCard);
    ASSERT_EQ(inventory.textures.size(), 2u);
    EXPECT_EQ(inventory.textures[1].faction, "greeks");
}

// A cut or a broken value fails where the details fail, and what was read before it stays in the inventory.
TEST_F(PackageInventoryTest, FailsAsTheReaderDoesAndKeepsWhatCameBefore) {
    struct Case {
        const char* name;
        void (*spoil)(Package&);
        const char* message;
        std::size_t cardSets;
        std::size_t factions;
    };
    const Case cases[] = {
        {"cut inside the model", [](Package& p) { p.CutInside({Field::ModelData}, 5000); }, "Stream read error", 2, 0},
        {"cut inside the second texture",
         [](Package& p) {
             p.CutInside({Field::TextureData, 1}, 1);
         },
         "Stream read error", 2, 2},
        {"negative model length", [](Package& p) { p.NegativeLength({Field::ModelData}); },
         "Пакет {package} повреждён: длина блока данных в нём меньше нуля (Out of memory while expanding memory "
         "stream). "
         "Соберите пакет заново.",
         2, 0},
        {"wrong tag on the texture count", [](Package& p) { p.WrongTag({Field::TextureCount}); },
         "Invalid property value", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Package package(content_);
        c.spoil(package);
        PackageInventory inventory;
        std::string message = c.message;
        if (const std::size_t at = message.find("{package}"); at != std::string::npos) {
            message.replace(at, 9, dir_.File("unit.morvex"));
        }
        EXPECT_EQ(Read(package, {}, inventory), message);
        EXPECT_EQ(inventory.captions.size(), 6u);
        EXPECT_EQ(inventory.cardSets.size(), c.cardSets);
        EXPECT_EQ(inventory.textures.size(), c.factions);
        EXPECT_FALSE(inventory.whole);
    }

    content_.textures[1].faction = "..";
    PackageInventory inventory;
    EXPECT_EQ(Read(Package(content_), {}, inventory), NotPlainFactionError("..").Message());
    EXPECT_EQ(inventory.textures.size(), 1u);
}

}  // namespace
}  // namespace morvex
