// The package writer's values read back by the package reader, in the forms the reader takes; a package that cannot
// be written whole leaves the file as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "package/PackageReader.h"
#include "package/PackageWriter.h"
#include "platform/Errors.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

TEST(PackageWriterTest, EveryValueReadsBackInItsSmallestForm) {
    test::TempDir dir;
    const std::string path = dir.File("values.morvex");
    // Each integer with the size of its value: a tag and 1, 2 or 4 bytes.
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    const std::vector<std::pair<std::int32_t, std::size_t>> integers{
        {0, 2},     {-128, 2},  {127, 2},    {128, 3},     {-129, 3},    {-32768, 3},
        {32767, 3}, {32768, 5}, {-32769, 5}, {kLowest, 5}, {kHighest, 5}};
    // Each string with its size: in Windows-1251 tag 6 and a length byte up to 255 bytes, tag 12 and four beyond; a
    // text Windows-1251 cannot hold tag 18, four bytes of length and two for each code unit.
    const std::vector<std::pair<std::string, std::size_t>> strings{
        {"", 2}, {"Гастаты", 9}, {std::string(255, 'a'), 257}, {std::string(256, 'b'), 261}, {"Aichmētai", 23}};
    const std::vector<std::uint8_t> blob(100000, 0x5A);
    {
        PackageWriter writer(path);
        for (const auto& [value, size] : integers) writer.WriteInteger(value);
        for (const auto& [text, size] : strings) writer.WriteString(text);
        writer.WriteBoolean(true);
        writer.WriteBoolean(false);
        writer.WriteBlob(blob);
        writer.WriteLines({"one", "two"});
        writer.Commit();
    }
    std::size_t expected = 2 + 5 + 2 + 5 + 5;  // two booleans, the blob's length, the lines' count, two lines
    for (const auto& [value, size] : integers) expected += size;
    for (const auto& [text, size] : strings) expected += size;
    EXPECT_EQ(test::ReadBytes(path).size(), expected + blob.size());

    PackageReader reader(path);
    for (const auto& [value, size] : integers) EXPECT_EQ(reader.ReadInteger(), value);
    for (const auto& [text, size] : strings) EXPECT_EQ(reader.ReadString(), text);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    std::vector<std::uint8_t> read;
    reader.ReadBlob(read);
    EXPECT_EQ(read, blob);
    EXPECT_EQ(reader.ReadInteger(), 2);
    EXPECT_EQ(reader.ReadString(), "one");
    EXPECT_EQ(reader.ReadString(), "two");
}

TEST(PackageWriterTest, APackageThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
    test::TempDir dir;
    test::WriteBytes(dir.File("model.cas"), std::string(3 << 20, 'm'));  // more than one piece of the copy
    test::WriteBytes(dir.File("card.tga"), "card");
    test::WriteBytes(dir.File("unit.morvex"), "an older package");
    const test::FileTree before = test::ReadFileTree(dir.Path());

    PackageContents contents;
    contents.modelFile = dir.File("model.cas");
    contents.cardSets = {{"gauls", dir.File("card.tga"), dir.File("card.tga")}};
    contents.textures = {{"gauls", dir.File("missing.dds")}};
    try {
        WritePackage(dir.File("unit.morvex"), contents);
        ADD_FAILURE() << "written";
    } catch (const Exception& failure) {
        EXPECT_NE(failure.Message().find("missing.dds"), std::string::npos) << failure.Message();
    }
    EXPECT_EQ(test::ReadFileTree(dir.Path()), before);  // no temporary left either

    contents.textures[0].file = dir.File("card.tga");
    WritePackage(dir.File("unit.morvex"), contents);
    EXPECT_GT(test::ReadBytes(dir.File("unit.morvex")).size(), std::size_t{3 << 20});
}

}  // namespace
}  // namespace morvex
