#include "FuzzSeeds.h"

#include <stdexcept>

#include "SampleCards.h"
#include "SampleMod.h"
#include "SampleUnits.h"
#include "journal/InstallJournal.h"
#include "platform/CodePage.h"
#include "settings/OptionsFile.h"
#include "support/FileBytes.h"
#include "support/JournalSamples.h"
#include "support/JpegWriter.h"
#include "support/ModFolder.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"
#include "support/TgaWriter.h"

namespace morvex::fuzz {

namespace {

using Seeds = std::vector<std::pair<std::string, std::string>>;
using test::ByteVector;

// Built from the range, so zero bytes inside binary files are kept.
std::string Text(const ByteVector& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Sets only the type, size and depth; the other fields keep the defaults of TgaHeader.
test::TgaHeader Header(std::uint8_t type, std::uint16_t width, std::uint16_t height, std::uint8_t depth) {
    test::TgaHeader header;
    header.imageType = type;
    header.width = width;
    header.height = height;
    header.depth = depth;
    return header;
}

// A small card as a package holds one: uncompressed, 24 bits.
ByteVector SmallCard(std::uint16_t width, std::uint16_t height, std::uint32_t seed) {
    // Type 2 is uncompressed true colour. The 3 bytes per pixel must agree with the depth of 24
    // bits: a card of 4 x 3 has 36 bytes of pixels.
    return test::TgaBuilder(Header(2, width, height, 24)).Append(test::MixedPixels(width, height, 3, 50, seed)).Bytes();
}

Seeds TgaSeeds() {
    test::TgaHeader withId = Header(2, 3, 2, 32);
    // Must equal the number of bytes appended ahead of the pixels below ('i', 'd', '!'), or the
    // pixels would be read from the wrong offset.
    withId.idLength = 3;
    withId.descriptor = 0x28;  // top-left origin, 8 bits of alpha
    return {
        {"raw24.tga", Text(SmallCard(4, 3, 1))},
        {"raw32-id-top.tga",
         Text(test::TgaBuilder(withId).Append({'i', 'd', '!'}).Append(test::MixedPixels(3, 2, 4, 50, 2)).Bytes())},
        {"rle24.tga", Text(test::TgaBuilder(Header(10, 16, 8, 24))
                               .Append(test::EncodeRLE(test::MixedPixels(16, 8, 3, 30, 3), 3))
                               .Bytes())},
        {"rle32.tga", Text(test::TgaBuilder(Header(10, 9, 5, 32))
                               .Append(test::EncodeRLE(test::MixedPixels(9, 5, 4, 30, 4), 4))
                               .Bytes())},
        {"unit-card.tga", Text(sample::UnitCardTGA(sample::Figure{}, "romans_julii"))},
    };
}

Seeds JpegSeeds() {
#if MORVEX_HAVE_JPEG
    // 16 x 8 fills whole 8 x 8 blocks, while 33 x 17 goes one pixel past them both ways and so has
    // partly used blocks at its edges.
    return {{"16x8.jpg", Text(test::MakeJpeg(16, 8))}, {"33x17.jpg", Text(test::MakeJpeg(33, 17))}};
#else
    // Without JPEG support the target is still known but has no seeds, which differs from the
    // exception for an unknown name.
    return {};
#endif
}

// Packages a few kilobytes long: the sample units' texts and lines, with small real cards, model and textures.
Seeds PackageSeeds() {
    Seeds seeds;
    test::PackageContent plain;
    plain.cardSets = {{"romans_julii", SmallCard(4, 3, 5), SmallCard(2, 2, 6)}};
    seeds.emplace_back("default.morvex", Text(test::Package(plain).ToBytes()));
    // Each of these is the default package with nothing changed but its string tag, whose number
    // goes into the file name.
    for (const test::StringTag tag : {test::StringTag::Long, test::StringTag::Wide, test::StringTag::Utf8}) {
        test::PackageContent content = plain;
        content.stringTag = tag;
        seeds.emplace_back("tag" + std::to_string(static_cast<int>(tag)) + ".morvex",
                           Text(test::Package(content).ToBytes()));
    }
    // Counts on across all sample units, so every card gets a seed of its own: the first set takes
    // 1 and 2, the next 3 and 4.
    int k = 0;
    for (sample::SamplePackage& unit : sample::SamplePackages(sample::CardArt::Plain)) {
        test::PackageContent& content = unit.content;
        for (test::CardSet& cards : content.cardSets) {
            cards.infoCard = SmallCard(5, 4, ++k);
            cards.unitCard = SmallCard(3, 2, ++k);
        }
        for (test::TextureEntry& texture : content.textures) texture.data = test::ToBytes("DDS texture");
        // A few bytes of text for the model, as for the textures above, keep the package small;
        // only the cards are real pictures.
        content.modelData = test::ToBytes("model");
        seeds.emplace_back(unit.fileName, Text(test::Package(content).ToBytes()));
    }
    return seeds;
}

Seeds JournalSeeds() {
    Seeds seeds;
    for (auto& [name, bytes] : test::SampleJournals()) {
        // A complete journal as an install leaves it on the disk: written whole as it began, its notes appended.
        if (name == "complete") {
            const InstallJournal complete = ParseJournal(bytes);
            InstallJournal begun = complete;
            begun.state = JournalState::Installing;
            for (JournalFile& file : begun.files) file.after.reset();
            if (begun.notesProgress) {
                seeds.emplace_back("noted.journal", FormatJournal(begun) + JournalNotes(begun, complete));
            }
        }
        seeds.emplace_back(name + ".journal", std::move(bytes));
    }
    return seeds;
}

Seeds RecordSeeds() {
    Seeds seeds;
    for (auto& [name, bytes] : test::SampleRecords()) seeds.emplace_back(name + ".record", std::move(bytes));
    return seeds;
}

// The sample mod's data files, by their names in "data".
struct SampleModFiles {
    std::string unitList;
    std::string nameFile;
    std::string modelFile;
};

// Each call writes the whole sample mod anew and reads three of its files back. The strings own
// their bytes and are filled before the temporary folder object goes out of scope.
SampleModFiles ReadSampleMod() {
    const test::TempDir dir;
    sample::WriteSampleMod(dir.Path() / "mod");
    return {test::ReadBytes(dir.File("mod/" + std::string(test::kModUnitList))),
            test::ReadBytes(dir.File("mod/" + std::string(test::kModNameFile))),
            test::ReadBytes(dir.File("mod/" + std::string(test::kModModelFile)))};
}

Seeds OptionsSeeds() {
    const test::TempDir dir;
    const std::string path = dir.File("options.ini");
    WriteOptionsFile(
        path, "C:\\Games\\Units",
        {{"Sample Mod", "C:\\Games\\Rome\\SampleMod"}, {std::string("Восточный ветер"), "D:\\Mods\\East Wind"}});
    const std::string written = test::ReadBytes(path);
    const std::string header = std::string(kOptionsFileHeader) + "\r\n";
    return {
        {"two-mods.ini", written},
        {"header-only.ini", header},
        {"count-not-a-number.ini", header + "C:\\Units\r\nx\r\n"},
        {"count-negative.ini", header + "C:\\Units\r\n-1\r\nName\r\nFolder\r\n"},
        // Past the lines; a count of thousands of rows is left to the unit tests, as it slows every run of it.
        {"count-past-lines.ini", header + "C:\\Units\n12\nName\n"},
    };
}

Seeds NameFileSeeds() {
    // Besides whole files these hold mixed line ends, a surrogate pair followed by two lone
    // surrogates, and text without a byte order mark. The odd-length seed has 8 bytes of UTF-16
    // and one more, 9 in all, so its last unit is cut in half.
    return {
        {"small.txt", test::SmallNameFile()},
        {"sample-mod.txt", ReadSampleMod().nameFile},
        {"lf-and-lone-cr.txt", test::Utf16File(u"\uFEFF{a}A\n{b}B\r{c}C\r\n")},
        {"surrogates.txt", test::Utf16File(u"\uFEFF{x}\U0001F600 \xD800 \xDC00\r\n")},
        {"odd-length.txt", test::Utf16File(u"\uFEFF{a}") + "A"},
        {"no-mark.txt", "{a}A\r\n"},
    };
}

// A text just longer than the reader's 64 KiB block, whose CR LF the block end splits; it stays small enough that
// its mutations keep the fuzzer quick.
std::string LongText() {
    // The CR lands at offset 65535, the last byte of the first block, and the LF at 65536, the
    // first byte of the second. One letter more or fewer would put both into the same block.
    std::string text(65535, 'a');
    return text + "\r\nb\rc\r\n";
}

Seeds TextFileSeeds() {
    const SampleModFiles mod = ReadSampleMod();
    // Among these, one text goes on after the end-of-text character 0x1A, and one has a lone CR,
    // CR CR LF and LF CR.
    return {
        {"unit-list.txt", test::SmallUnitList()},
        {"model-file.txt", test::SmallModelFile()},
        {"sample-unit-list.txt", mod.unitList},
        {"sample-model-file.txt", mod.modelFile},
        {"end-of-text.txt",
         "type a\r\n\x1A"
         "type b\r\n"},
        {"lone-cr.txt", "a\rb\r\r\nc\n\r"},
        {"blocks.txt", LongText()},
    };
}

// Packs three inputs into one: the model name, each entry line after a line feed, a zero byte,
// then the unit list. "m" with the line "dictionary d" and an empty list gives "m", a line feed,
// "dictionary d" and the zero byte. The name and the lines must hold no zero byte, and no line a
// line feed, or the parts would split elsewhere.
std::string UnitListSeed(const std::string& modelName, const std::vector<std::string>& entry,
                         const std::string& unitList) {
    std::string seed = modelName;
    for (const std::string& line : entry) seed += "\n" + line;
    // The zero is added as a character; as a string literal it would add nothing.
    return seed + '\0' + unitList;
}

Seeds UnitListSeeds() {
    // Read once and paired with the entry of every sample unit.
    const std::string unitList = ReadSampleMod().unitList;
    Seeds seeds;
    for (const sample::SamplePackage& unit : sample::SamplePackages(sample::CardArt::Plain)) {
        seeds.emplace_back(unit.fileName + ".entry",
                           UnitListSeed(unit.content.modelName, unit.content.unitEntryLines, unitList));
    }
    seeds.emplace_back("small.entry",
                       UnitListSeed("test_model", {"type test_unit", "dictionary test_dict ; x", "soldier a, 1, 0"},
                                    test::SmallUnitList()));
    // Keywords in mixed case, a doubled space and a semicolon with nothing after it.
    seeds.emplace_back("duplicate.entry",
                       UnitListSeed("m", {"Type  roman velites ;", "SOLDIER x"}, test::SmallUnitList()));
    // An entry without a type line, against an empty unit list.
    seeds.emplace_back("no-type.entry", UnitListSeed("m", {"dictionary d"}, ""));
    return seeds;
}

}  // namespace

// The seeds are built anew on each call. A new target needs its line here, since an unknown name
// throws rather than giving an empty list.
std::vector<std::pair<std::string, std::string>> FuzzSeeds(std::string_view target) {
    if (target == "tga") return TgaSeeds();
    if (target == "jpeg") return JpegSeeds();
    if (target == "package") return PackageSeeds();
    if (target == "journal") return JournalSeeds();
    if (target == "record") return RecordSeeds();
    if (target == "options") return OptionsSeeds();
    if (target == "name_file") return NameFileSeeds();
    if (target == "text_file") return TextFileSeeds();
    if (target == "unit_list") return UnitListSeeds();
    throw std::invalid_argument("no fuzz target named " + std::string(target));
}

}  // namespace morvex::fuzz
