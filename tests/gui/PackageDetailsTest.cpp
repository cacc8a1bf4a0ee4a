// The details of the selected package: its captions, information card, faction list, text blocks and the record the
// window keeps, the files it extracts into the temp folder, and what stays when a read fails part of the way.

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "CardPictures.h"
#include "Controls.h"
#include "GuiTest.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit3.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/TextBlockMemo.h"
#include "install/TempExtraction.h"
#include "platform/CodePage.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, Bytes>;

Bytes Patterned(std::size_t size, unsigned seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + seed + i / 251);
    return bytes;
}

// What the details show, all of it as program texts.
struct Shown {
    std::vector<std::string> captions;  // Label1, StaticText6, StaticText4, StaticText8, StaticText2, Label2
    std::string factionList;            // StaticText11
    std::vector<std::string> factions;  // the record's, which the install dialog takes
    ViewedPackage info;
    std::vector<std::string> memos;  // Memo1, Memo2, Memo3
    qint64 card = 0;                 // the picture in Image1

    bool operator==(const Shown& other) const {
        return captions == other.captions && factionList == other.factionList && factions == other.factions &&
               info.modelName == other.info.modelName && info.skeletonName == other.info.skeletonName &&
               info.flag == other.info.flag && memos == other.memos && card == other.card;
    }
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "captions:";
    for (const std::string& caption : shown.captions) *out << " \"" << Readable(caption) << "\"";
    *out << " factions \"" << Readable(shown.factionList) << "\" (" << shown.factions.size() << " in the record), info "
         << shown.info.modelName << "/" << shown.info.skeletonName << "/" << shown.info.flag << ", memos:";
    for (const std::string& memo : shown.memos) *out << " \"" << Readable(memo) << "\"";
}

Shown Now() {
    Shown shown;
    for (const QLabel* label : {Control<QLabel>(*Form1, "Label1"), Control<QLabel>(*Form1, "StaticText6"),
                                Control<QLabel>(*Form1, "StaticText4"), Control<QLabel>(*Form1, "StaticText8"),
                                Control<QLabel>(*Form1, "StaticText2"), Control<QLabel>(*Form1, "Label2")})
        shown.captions.push_back(ToUtf8(label->text()));
    shown.factionList = ToUtf8(Control<QLabel>(*Form1, "StaticText11")->text());
    shown.info = Form1->ShownPackage();
    shown.factions = shown.info.factions;
    for (const TextBlockMemo* memo : {Control<TextBlockMemo>(*Form1, "Memo1"), Control<TextBlockMemo>(*Form1, "Memo2"),
                                      Control<TextBlockMemo>(*Form1, "Memo3")})
        shown.memos.push_back(memo->Text());
    shown.card = Control<QLabel>(*Form1, "Image1")->pixmap().cacheKey();
    return shown;
}

// A text block as the memo holds it after its lines were added one by one.
std::string Block(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::vector<std::string> Captions(const PackageContent& c) {
    return {c.unitTitle, c.sourceMod, c.unitAuthor, c.packAuthor, c.unitVersion, c.comment};
}

class PackageDetailsTest : public ProgramWindows {
protected:
    // The first card set of every package holds two pictures: the list decodes the small card, the details the
    // information card.
    static PackageContent Full() {
        PackageContent c;
        c.unitTitle = std::string("Римские легионеры");
        c.sourceMod = "Rome Total Realism";
        c.unitAuthor = std::string("Автор");
        c.packAuthor = "Packer";
        c.unitVersion = "2.1";
        c.comment = "Heavy infantry of the late republic";
        c.cardSets = {{"a", TgaFile(InfoCard()), TgaFile(CardBitmap(48, 64, 2))},
                      {"b", TgaFile(CardBitmap(40, 52, 3)), ToBytes("UNIT-CARD-1")}};
        c.modelData = Patterned(9000, 1);  // spans blocks of the read-ahead
        c.textures = {{"a", Patterned(5000, 2)}, {"b", ToBytes("TEXTURE-B")}};
        c.modelName = "roman_legionary";
        c.skeletonName = "fs_swordsman";
        c.flag = true;
        c.modelEntryLines = {"type roman_legionary", "skeleton fs_swordsman"};
        c.unitEntryLines = {"type Roman Legionary", "dictionary roman_legionary", "category infantry"};
        c.unitNameLines = {std::string("{roman_legionary}Римские легионеры")};
        return c;
    }
    static Bitmap InfoCard() { return CardBitmap(40, 52, 1); }
    // A second package that shares no caption, name or line with Full().
    static PackageContent Other() {
        PackageContent c;
        c.cardSets = {{"x", TgaFile(CardBitmap(30, 20, 9)), TgaFile(CardBitmap(48, 64, 10))}};
        c.textures = {{"c", ToBytes("TEXTURE-C")}, {"d", Patterned(100, 3)}};
        c.modelData = ToBytes("OTHER-MODEL");
        c.modelName = "other_unit";
        c.skeletonName = "fs_archer";
        c.flag = false;
        c.modelEntryLines = {"type other_unit"};
        c.unitEntryLines = {"type Other"};
        c.unitNameLines = {"{other_unit}Other"};
        return c;
    }

    // Saves the packages under their names in the library and starts the program there.
    void StartWith(const std::vector<std::pair<std::string, Package>>& packages) {
        for (const auto& [name, package] : packages) package.Save(fs::path(Library()) / name);
        WriteOptions(Library(), {});
        Start();
        ASSERT_EQ(Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount(), static_cast<int>(packages.size()));
    }
    // The row becomes the selected one, with one selection change and no click.
    static void Select(int row) {
        QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
        list->setCurrentItem(list->topLevelItem(row));
    }
    // A click on the row, as the user makes it: a new selection and a click, so the package is read twice.
    static void ClickRow(int row) {
        QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
        Click(list->viewport(), list->visualItemRect(list->topLevelItem(row)).center());
    }

    fs::path Temp() const { return Program() / "temp"; }
    // Every file under the temp folder, by its path inside it: only the files extracted there.
    Files TempFiles() const {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(Temp())) {
            if (entry.is_regular_file()) files[fs::relative(entry.path(), Temp()).string()] = FileBytes(entry.path());
        }
        return files;
    }
    void EmptyTemp() const {
        fs::remove_all(Temp());
        fs::create_directories(Temp());
    }
};

TEST_F(PackageDetailsTest, AClickedPackageIsShownAndExtracted) {
    const PackageContent content = Full();
    fs::create_directories(Program() / "Backup");
    StartWith({{"legion.morvex", Package(content)}});
    ClickRow(0);

    EXPECT_TRUE(boxes->Boxes().empty());
    const Shown shown = Now();
    EXPECT_EQ(shown.captions, Captions(content));
    EXPECT_TRUE(ShowsCard(Control<QLabel>(*Form1, "Image1")->pixmap(), InfoCard()));
    EXPECT_EQ(shown.factionList, "a, b, ");
    EXPECT_EQ(shown.factions, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(shown.info.modelName, "roman_legionary");
    EXPECT_EQ(shown.info.skeletonName, "fs_swordsman");
    EXPECT_TRUE(shown.info.flag);
    EXPECT_EQ(shown.info.packageFile, "legion.morvex");
    EXPECT_EQ(shown.memos, (std::vector<std::string>{Block(content.modelEntryLines), Block(content.unitEntryLines),
                                                     Block(content.unitNameLines)}));
    const Files expected = {
        {"UNIT_INFO_0.TGA", content.cardSets[0].infoCard},
        {"#UNIT_0.TGA", content.cardSets[0].unitCard},
        {"UNIT_INFO_1.TGA", content.cardSets[1].infoCard},
        {"#UNIT_1.TGA", content.cardSets[1].unitCard},
        {"UNIT_HIGH.cas", content.modelData},
        {"UNIT_TEXTURE_a.TGA.DDS", content.textures[0].data},
        {"UNIT_TEXTURE_b.TGA.DDS", content.textures[1].data},
    };
    EXPECT_EQ(TempFiles(), expected);
    // The extraction's own mark (install/TempExtraction.h) lies beside the program's lock, not among them.
    EXPECT_TRUE(fs::exists(Program() / "Backup" / kExtractionMarkName));
}

TEST_F(PackageDetailsTest, WithoutCardSetsTheEarlierCardStaysAndModelAndTexturesAreStillWritten) {
    PackageContent noCards = Other();
    noCards.cardSets.clear();
    StartWith({{"a.morvex", Package(Full())}, {"b.morvex", Package(noCards)}});
    Select(0);
    EmptyTemp();
    Select(1);
    EXPECT_TRUE(boxes->Boxes().empty());
    EXPECT_TRUE(ShowsCard(Control<QLabel>(*Form1, "Image1")->pixmap(), InfoCard()));
    EXPECT_EQ(TempFiles(), (Files{{"UNIT_HIGH.cas", noCards.modelData},
                                  {"UNIT_TEXTURE_c.TGA.DDS", noCards.textures[0].data},
                                  {"UNIT_TEXTURE_d.TGA.DDS", noCards.textures[1].data}}));
    EXPECT_EQ(Now().captions, Captions(noCards));
}

TEST_F(PackageDetailsTest, WithoutTexturesTheFactionListIsEmpty) {
    PackageContent noTextures = Other();
    noTextures.textures.clear();
    noTextures.formatTag = "MorvexPAKx0.2";  // read like any other
    StartWith({{"a.morvex", Package(Full())}, {"b.morvex", Package(noTextures)}});
    Select(0);
    Select(1);
    EXPECT_TRUE(boxes->Boxes().empty());
    const Shown shown = Now();
    EXPECT_TRUE(shown.factions.empty());
    EXPECT_EQ(shown.factionList, "");
    EXPECT_EQ(shown.info.modelName, "other_unit");
}

// The read stops in the second texture: what came before it stays, the rest keeps the package viewed before.
TEST_F(PackageDetailsTest, APackageCutInsideItsSecondTextureKeepsWhatWasReadBeforeIt) {
    Package cut(Other());
    cut.CutInside({Field::TextureData, 1}, 3);
    StartWith({{"a.morvex", Package(Full())}, {"b.morvex", cut}});
    Select(0);
    const Shown before = Now();
    Select(1);

    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Stream read error."});
    Shown expected = before;
    expected.captions = Captions(Other());
    expected.factions = {"c", "d"};
    expected.card = Now().card;  // the second package's card, checked below
    EXPECT_EQ(Now(), expected);
    EXPECT_TRUE(ShowsCard(Control<QLabel>(*Form1, "Image1")->pixmap(), CardBitmap(30, 20, 9)));
    const Files files = TempFiles();
    EXPECT_EQ(files.at("UNIT_HIGH.cas"), ToBytes("OTHER-MODEL"));
    EXPECT_EQ(files.at("UNIT_TEXTURE_c.TGA.DDS"), ToBytes("TEXTURE-C"));
    EXPECT_EQ(files.count("UNIT_TEXTURE_d.TGA.DDS"), 0u);
}

// Extracting a large package takes a while: the hourglass shows while the files are written and the text blocks
// filled, a failure included.
TEST_F(PackageDetailsTest, TheCursorIsBusyWhileAPackageIsExtracted) {
    Package cut(Other());
    cut.CutInside({Field::UnitNameLines, 0}, 3);
    StartWith({{"a.morvex", Package(Full())}, {"b.morvex", cut}});
    std::vector<bool> busyAtLines;
    QObject::connect(Control<QPlainTextEdit>(*Form1, "Memo1"), &QPlainTextEdit::textChanged, [&busyAtLines] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyAtLines.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    });
    Select(0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const std::size_t seenInFirst = busyAtLines.size();
    Select(1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Stream read error."});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_GT(seenInFirst, 0u);
    EXPECT_GT(busyAtLines.size(), seenInFirst);
    EXPECT_EQ(busyAtLines, std::vector<bool>(busyAtLines.size(), true));
}

TEST_F(PackageDetailsTest, AMissingTempFolderFailsAtTheFirstCardAfterTheCaptions) {
    StartWith({{"a.morvex", Package(Full())}});
    fs::remove_all(Temp());
    Shown expected = Now();
    Select(0);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Cannot create file " + Program().string() + "\\temp\\UNIT_INFO_0.TGA."});
    expected.captions = Captions(Full());
    EXPECT_EQ(Now(), expected);
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(PackageDetailsTest, APackageDeletedSinceTheListWasBuiltChangesNothing) {
    StartWith({{"a.morvex", Package(Full())}, {"b.morvex", Package(Other())}});
    Select(0);
    const Shown before = Now();
    const Files files = TempFiles();
    fs::remove(fs::path(Library()) / "b.morvex");
    Select(1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Cannot open file b.morvex."});
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(TempFiles(), files);
}

TEST_F(PackageDetailsTest, FilesOfAnEarlierPackageWithMoreCardSetsStay) {
    PackageContent three = Other();
    three.cardSets = {{"x", TgaFile(CardBitmap(8, 8, 1)), TgaFile(CardBitmap(8, 8, 11))},
                      {"y", ToBytes("I1"), ToBytes("U1")},
                      {"z", ToBytes("I2"), ToBytes("U2")}};
    PackageContent one = Other();
    one.cardSets = {{"x", TgaFile(CardBitmap(8, 8, 2)), TgaFile(CardBitmap(8, 8, 12))}};
    StartWith({{"a.morvex", Package(three)}, {"b.morvex", Package(one)}});
    Select(0);
    Select(1);
    EXPECT_TRUE(boxes->Boxes().empty());
    const Files files = TempFiles();
    EXPECT_EQ(files.at("UNIT_INFO_0.TGA"), one.cardSets[0].infoCard);
    EXPECT_EQ(files.at("#UNIT_0.TGA"), one.cardSets[0].unitCard);
    EXPECT_EQ(files.at("UNIT_INFO_1.TGA"), ToBytes("I1"));
    EXPECT_EQ(files.at("#UNIT_1.TGA"), ToBytes("U1"));
    EXPECT_EQ(files.at("UNIT_INFO_2.TGA"), ToBytes("I2"));
    EXPECT_EQ(files.at("#UNIT_2.TGA"), ToBytes("U2"));
}

// A faction name becomes part of a file name; one that is no plain name ends the read before anything is done
// with it. The box shows the message as it is: it ends in a quotation mark, which gets no full stop.
TEST_F(PackageDetailsTest, AFactionThatIsNoPlainNameEndsTheReadBeforeItIsUsed) {
    const std::vector<std::string> badNames = {"..", ".", "a\\b", "c:d", "e/f"};
    std::vector<std::pair<std::string, Package>> packages = {{"0.morvex", Package(Full())}};
    for (std::size_t i = 0; i < badNames.size(); ++i) {
        PackageContent content = Other();
        content.textures = {{"good", ToBytes("GOOD")}, {badNames[i], ToBytes("BAD")}, {"after", ToBytes("AFTER")}};
        packages.emplace_back(std::to_string(i + 1) + ".morvex", Package(content));
    }
    StartWith(packages);
    Select(0);
    const ViewedPackage info = Form1->ShownPackage();
    for (std::size_t i = 0; i < badNames.size(); ++i) {
        SCOPED_TRACE(badNames[i]);
        boxes->Clear();
        EmptyTemp();
        Select(static_cast<int>(i) + 1);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Недопустимое имя фракции в пакете: \"" + badNames[i] + "\""});
        const Shown shown = Now();
        EXPECT_EQ(shown.factions, std::vector<std::string>{"good"});
        EXPECT_EQ(shown.factionList, "a, b, ");
        EXPECT_EQ(shown.info.modelName, info.modelName);
        const Files files = TempFiles();
        EXPECT_EQ(files.size(), 4u);  // the card set, the model and the good texture
        EXPECT_EQ(files.count("UNIT_TEXTURE_good.TGA.DDS"), 1u);
        EXPECT_EQ(files.count("UNIT_HIGH.cas"), 1u);
    }
}

TEST_F(PackageDetailsTest, ClickingBelowTheRowsClearsTheSelectionAndNothingElse) {
    StartWith({{"a.morvex", Package(Full())}});
    ClickRow(0);
    const Shown before = Now();
    EmptyTemp();
    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    const QRect row = list->visualItemRect(list->topLevelItem(0));
    ASSERT_LT(row.bottom() + 20, list->viewport()->height());
    Click(list->viewport(), {row.center().x(), row.bottom() + 20});
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(TempFiles().empty());
    EXPECT_TRUE(boxes->Boxes().empty());
}

TEST_F(PackageDetailsTest, EditsToATextBlockStayUntilTheNextPackageReachesTheTextBlocks) {
    Package cut(Other());
    cut.CutInside({Field::TextureData, 1}, 3);
    StartWith({{"a.morvex", Package(Full())}, {"b.morvex", cut}, {"c.morvex", Package(Other())}});
    Select(0);
    TextBlockMemo* memo = Control<TextBlockMemo>(*Form1, "Memo2");
    memo->setFocus();
    Type(memo, QStringLiteral("edited "));
    const std::string edited = memo->Text();
    ASSERT_NE(edited, Block(Full().unitEntryLines));
    ASSERT_NE(edited.find("edited "), std::string::npos);

    Select(1);  // fails before the text blocks
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Stream read error."});
    EXPECT_EQ(memo->Text(), edited);
    Select(2);
    EXPECT_EQ(memo->Text(), Block(Other().unitEntryLines));
}

}  // namespace
}  // namespace morvex::test
