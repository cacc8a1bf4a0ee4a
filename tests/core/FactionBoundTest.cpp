// A package that lists far more factions than any game has is damaged: it is refused as soon as its count is read,
// before a texture is walked or a byte of it is kept, whether the count is true or only claimed.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "package/PackageDetails.h"
#include "package/PackageInventory.h"
#include "platform/Errors.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

std::string ReadFailure(const test::Package& package, const test::TempDir& dir, PackageInventory& inventory) {
    const std::string path = (dir.Path() / "many.morvex").string();
    package.Save(path);
    try {
        ReadPackageInventory(path, {}, inventory);
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return "read whole";
}

TEST(FactionBoundTest, TenThousandFactionsAreRefusedAtTheirCount) {
    test::TempDir dir;
    test::PackageContent content;
    content.textures.clear();
    for (int i = 0; i < 10000; ++i) content.textures.push_back({"faction_" + std::to_string(i), test::ToBytes("T")});
    PackageInventory inventory;
    EXPECT_EQ(ReadFailure(test::Package(content), dir, inventory), TooManyFactionsError(10000).Message());
    EXPECT_TRUE(inventory.textures.empty()) << "nothing of the textures is walked";

    // A count that only claims them, with one texture behind it.
    test::PackageContent claimed;
    claimed.textureCount = kMaxFactions + 1;
    PackageInventory claimedInventory;
    EXPECT_EQ(ReadFailure(test::Package(claimed), dir, claimedInventory),
              TooManyFactionsError(kMaxFactions + 1).Message());

    // The bound itself is read whole.
    test::PackageContent most;
    most.textures.clear();
    for (int i = 0; i < kMaxFactions; ++i) most.textures.push_back({"f" + std::to_string(i), test::ToBytes("T")});
    PackageInventory mostInventory;
    EXPECT_EQ(ReadFailure(test::Package(most), dir, mostInventory), "read whole");
    EXPECT_EQ(mostInventory.textures.size(), static_cast<std::size_t>(kMaxFactions));
}

}  // namespace
}  // namespace morvex
