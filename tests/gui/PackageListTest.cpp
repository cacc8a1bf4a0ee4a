// The package list of the main window: one row per package of the listed folder with its packer version and its
// first small card as the icon, the two work files beside the program, and where a failure ends the list.

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CardPictures.h"
#include "Controls.h"
#include "GuiTest.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/widgets/DirectoryListBox.h"
#include "gui/widgets/FileListBox.h"
#include "support/TgaWriter.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

const char* const kVersion01 = "0.1 альфа";

// A package whose first card set carries this small card; its information card is no picture at all, which the
// list never decodes.
PackageContent WithCard(const Bytes& unitCard, const std::string& formatTag = "MorvexPAKx0.1") {
    PackageContent content;
    content.formatTag = formatTag;
    content.cardSets = {{"romans_julii", ToBytes("not a picture"), unitCard}};
    return content;
}

struct Row {
    std::string caption;
    std::string version;          // UTF-8
    const Bitmap* card;           // null: the row shows no card
    std::string unreadable = {};  // the message a row marked unreadable shows in its tooltip, UTF-8
};

void ExpectRows(const std::vector<Row>& expected) {
    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        const Row& want = expected[static_cast<std::size_t>(i)];
        SCOPED_TRACE(want.caption);
        EXPECT_EQ(row->text(0).toStdString(), want.caption);
        EXPECT_EQ(row->text(1).toStdString(), want.version);
        EXPECT_EQ(row->toolTip(0).toStdString(), want.unreadable);
        if (!want.unreadable.empty()) {
            EXPECT_FALSE(row->icon(0).isNull()) << "an unreadable row is marked";
        } else if (want.card == nullptr) {
            EXPECT_TRUE(row->icon(0).isNull());
        } else {
            EXPECT_TRUE(ShowsCard(row->icon(0).pixmap(48, 64), *want.card));
        }
    }
}

class PackageListTest : public ProgramWindows {
protected:
    fs::path Lib() const { return Library(); }
    // A new folder under the library, filled by the caller and then opened in the folder views.
    fs::path NewFolder(const std::string& name) const {
        const fs::path folder = Lib() / name;
        fs::create_directories(folder);
        return folder;
    }
    void Open(const fs::path& folder) { Form1->NavigateFolderViews(folder.string()); }
    void StartAtTheLibrary() {
        WriteOptions(Library(), {});
        Start();
    }
};

TEST_F(PackageListTest, ListsThePackagesInNameOrderWithVersionAndCard) {
    const Bitmap cardA = CardBitmap(48, 64, 1);
    const Bitmap cardB = CardBitmap(48, 64, 2, PixelFormat::Bgra32);
    SavePackage(Lib() / "b.morvex", WithCard(TgaFile(cardB), "MorvexPAKx0.2"));
    SavePackage(Lib() / "A.morvex", WithCard(TgaFile(cardA)));
    SavePackage(Lib() / "c.morvex", NoCards());
    SavePackage(Lib() / ".hidden.morvex", WithCard(TgaFile(cardA)));
    StartAtTheLibrary();

    EXPECT_TRUE(boxes->Boxes().empty());
    ExpectRows({{"A.morvex", kVersion01, &cardA}, {"b.morvex", "", &cardB}, {"c.morvex", kVersion01, nullptr}});
    EXPECT_EQ(Form1->ImageList1.size(), 2);
    // c has no card set, so the last card written, and the one the hidden picture holds, is b's.
    EXPECT_EQ(FileBytes(Program() / "temp_stream.tga"), TgaFile(cardB));
    EXPECT_TRUE(ShowsCard(Control<QLabel>(*Form1, "Img1")->pixmap(), cardB));
}

TEST_F(PackageListTest, WorkFilesHoldTheCardAsStoredAndAsTheTgaWriterWritesIt) {
    // Stored run-length encoded and top row first, so that the card written again differs from the stored one.
    const Bitmap card = CardBitmap(48, 64, 3);
    Bytes pixels;
    for (int y = 0; y < card.Height(); ++y) pixels.insert(pixels.end(), card.ScanLine(y), card.ScanLine(y) + 144);
    TgaHeader header;
    header.imageType = 10;
    header.width = 48;
    header.height = 64;
    header.descriptor = 0x20;
    const Bytes stored = TgaBuilder(header).Append(EncodeRLE(pixels, 3)).Bytes();
    SavePackage(Lib() / "unit.morvex", WithCard(stored));
    StartAtTheLibrary();

    ExpectRows({{"unit.morvex", kVersion01, &card}});
    EXPECT_EQ(FileBytes(Program() / "temp_stream.tga"), stored);
    const Bytes written = FileBytes(Program() / "temp_0x237.bmp");
    ASSERT_EQ(written.size(), 9234u);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 18),
              (Bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x30, 0, 0x40, 0, 0x18, 0}));
    EXPECT_EQ(written, TgaFile(card));
}

// Three packages that sort in this order; the second is spoiled. The list ends with the spoiled package's row.
// One unreadable package must not hide the ones after it: its row is marked with its message, every later package
// gets its row, and one box at the end names the file with the failure's message.
TEST_F(PackageListTest, AnUnreadablePackageIsMarkedAndTheListGoesOn) {
    const Bitmap first = CardBitmap(48, 64, 4);
    const Bitmap last = CardBitmap(48, 64, 5);
    const Bytes colourMapped = [] {
        TgaHeader header;
        header.colorMapType = 1;
        header.width = 48;
        header.height = 64;
        return TgaBuilder(header).Bytes();
    }();
    struct Case {
        const char* what;
        std::function<void(Package&)> spoil;
        Bytes unitCard;
        const char* version;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"cut after the title", [](Package& p) { p.CutAfter({Field::UnitTitle}); }, TgaFile(first), kVersion01,
         "Stream read error."},
        {"wrong tag of the format tag", [](Package& p) { p.WrongTag({Field::FormatTag}); }, TgaFile(first), "",
         "Invalid property value."},
        {"wrong tag of the card set count", [](Package& p) { p.WrongTag({Field::CardSetCount}); }, TgaFile(first),
         kVersion01, "Invalid property value."},
        {"negative length of the small card", [](Package& p) { p.NegativeLength({Field::UnitCard}); }, TgaFile(first),
         kVersion01,
         "Пакет b.morvex повреждён: длина блока данных в нём меньше нуля (Out of memory while expanding memory "
         "stream). "
         "Соберите пакет заново."},
        {"small card colour-mapped", [](Package&) {}, colourMapped, kVersion01, "ColorMapped TGA unsupported."},
    };
    StartAtTheLibrary();
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->Clear();
        const fs::path folder = NewFolder("case" + std::to_string(++number));
        SavePackage(folder / "a.morvex", WithCard(TgaFile(first)));
        Package spoiled(WithCard(c.unitCard));
        c.spoil(spoiled);
        spoiled.Save(folder / "b.morvex");
        SavePackage(folder / "c.morvex", WithCard(TgaFile(last)));
        Open(folder);

        ExpectRows({{"a.morvex", kVersion01, &first},
                    {"b.morvex", c.version, nullptr, c.message},
                    {"c.morvex", kVersion01, &last}});
        ASSERT_EQ(boxes->Boxes().size(), 1u);
        EXPECT_EQ(boxes->Boxes().front().kind, MessageBoxKind::Error);
        const std::string box = BoxTexts().front();
        EXPECT_NE(box.find(std::string("\nb.morvex: ") + c.message + "\n"), std::string::npos) << box;
        EXPECT_EQ(box.find("a.morvex"), std::string::npos) << box;
        EXPECT_EQ(box.find("c.morvex"), std::string::npos) << box;
        EXPECT_EQ(FileBytes(Program() / "temp_stream.tga"), TgaFile(last));
    }
}

// The user's folder: a good package, a cut one, 200 random bytes and another good one. Both good ones are listed,
// and the one box names both bad files.
TEST_F(PackageListTest, GoodPackagesAroundACutAndARandomFileAreAllListed) {
    const Bitmap good = CardBitmap(48, 64, 3);
    SavePackage(Lib() / "a_good.morvex", WithCard(TgaFile(good)));
    Package cut(WithCard(TgaFile(good)));
    cut.CutAfter({Field::UnitTitle});
    cut.Save(Lib() / "b_cut.morvex");
    Bytes garbage(200);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : garbage) byte = static_cast<std::uint8_t>((state = state * 1103515245u + 12345u) >> 24);
    std::ofstream(Lib() / "zz_garbage.morvex", std::ios::binary)
        .write(reinterpret_cast<const char*>(garbage.data()), static_cast<std::streamsize>(garbage.size()));
    SavePackage(Lib() / "zzzz_good.morvex", WithCard(TgaFile(good)));
    StartAtTheLibrary();

    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    ASSERT_EQ(list->topLevelItemCount(), 4);
    EXPECT_EQ(list->topLevelItem(3)->text(0).toStdString(), "zzzz_good.morvex");
    EXPECT_TRUE(ShowsCard(list->topLevelItem(3)->icon(0).pixmap(48, 64), good));
    EXPECT_FALSE(list->topLevelItem(1)->toolTip(0).isEmpty());
    EXPECT_FALSE(list->topLevelItem(2)->toolTip(0).isEmpty());
    ASSERT_EQ(boxes->Boxes().size(), 1u) << "one box, at the end of the scan";
    const std::string box = BoxTexts().front();
    EXPECT_NE(box.find("\nb_cut.morvex: Stream read error."), std::string::npos) << box;
    EXPECT_NE(box.find("\nzz_garbage.morvex: "), std::string::npos) << box;
    EXPECT_EQ(box.find("good.morvex"), std::string::npos) << box;
}

// The box lists ten files at most, then how many more there are.
TEST_F(PackageListTest, TheBoxNamesTenUnreadablePackagesAndCountsTheRest) {
    StartAtTheLibrary();
    const fs::path folder = NewFolder("many");
    for (int i = 0; i < 13; ++i) {
        Package cut(WithCard(TgaFile(CardBitmap(48, 64, 1))));
        cut.CutAfter({Field::UnitTitle});
        cut.Save(folder / ("bad" + std::to_string(10 + i) + ".morvex"));
    }
    SavePackage(folder / "good.morvex");
    Open(folder);
    EXPECT_EQ(Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount(), 14);
    ASSERT_EQ(boxes->Boxes().size(), 1u);
    const std::string box = BoxTexts().front();
    EXPECT_NE(box.find("bad19.morvex: Stream read error."), std::string::npos) << box;
    EXPECT_EQ(box.find("bad20.morvex"), std::string::npos) << box;
    EXPECT_NE(box.find("\nи ещё 3\n"), std::string::npos) << box;
}

// The scan has told why a package cannot be read: selecting its row says it in the details, with no second box, and
// the install refuses what is not there.
TEST_F(PackageListTest, SelectingAnUnreadableRowShowsItsMessageInTheDetails) {
    SavePackage(Lib() / "a.morvex");
    Package cut(WithCard(TgaFile(CardBitmap(48, 64, 1))));
    cut.CutAfter({Field::UnitTitle});
    cut.Save(Lib() / "b.morvex");
    StartAtTheLibrary();
    boxes->Clear();
    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_TRUE(boxes->Boxes().empty());
    EXPECT_EQ(Control<QLabel>(*Form1, "Label1")->text().toStdString(), "b.morvex");
    EXPECT_NE(Control<QLabel>(*Form1, "Label2")->text().toStdString().find("Stream read error."), std::string::npos);
    EXPECT_EQ(Control<QLabel>(*Form1, "StaticText11")->text().toStdString(), "нет данных");
}

// A folder of many packages takes a while: the hourglass shows the window is working, and goes however the list ends.
TEST_F(PackageListTest, TheCursorIsBusyWhileTheListIsReadAndNormalAfterwards) {
    StartAtTheLibrary();
    std::vector<bool> busyAtRows;
    QObject::connect(Control<QTreeWidget>(*Form1, "LV1")->model(), &QAbstractItemModel::rowsInserted, [&busyAtRows] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyAtRows.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    });
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "ends with a failure" : "ends well");
        busyAtRows.clear();
        boxes->Clear();
        const fs::path folder = NewFolder(failing ? "failing" : "good");
        SavePackage(folder / "a.morvex", WithCard(TgaFile(CardBitmap(48, 64, 1))));
        Package second(WithCard(TgaFile(CardBitmap(48, 64, 2))));
        if (failing) second.CutAfter({Field::UnitTitle});
        second.Save(folder / "b.morvex");
        Open(folder);

        EXPECT_FALSE(busyAtRows.empty()) << "no row was added";
        EXPECT_EQ(std::count(busyAtRows.begin(), busyAtRows.end(), false), 0);
        EXPECT_EQ(boxes->Boxes().size(), failing ? 1u : 0u);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PackageListTest, APackageGoneSinceTheFolderWasReadIsNamedBare) {
    SavePackage(Lib() / "a.morvex");
    SavePackage(Lib() / "b.morvex");
    StartAtTheLibrary();
    fs::remove(Lib() / "a.morvex");
    emit Control<FileListBox>(*Form1, "FileL")
        ->changed();  // the list still holds the name the folder had when it was read
    ExpectRows({{"a.morvex", "", nullptr, "Cannot open file a.morvex."}, {"b.morvex", kVersion01, nullptr}});
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts().front().find("a.morvex: Cannot open file a.morvex."), std::string::npos);
}

TEST_F(PackageListTest, WorkFilesThatCannotBeWrittenEndTheListWithTheirFullPath) {
    StartAtTheLibrary();
    const fs::path folder = NewFolder("units");
    SavePackage(folder / "a.morvex", WithCard(TgaFile(CardBitmap(48, 64, 6))));
    SavePackage(folder / "b.morvex", WithCard(TgaFile(CardBitmap(48, 64, 7))));
    fs::remove_all(Program());
    Open(folder);
    const std::string message = "Cannot create file " + Program().string() + "\\temp_stream.tga.";
    ExpectRows({{"a.morvex", kVersion01, nullptr, message}, {"b.morvex", kVersion01, nullptr, message}});
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts().front().find("b.morvex: " + message), std::string::npos);
}

TEST_F(PackageListTest, OpeningTheListedFolderAgainChangesNothing) {
    const Bitmap cardA = CardBitmap(48, 64, 8);
    const Bitmap cardB = CardBitmap(48, 64, 9);
    SavePackage(Lib() / "a.morvex", WithCard(TgaFile(cardA)));
    SavePackage(Lib() / "b.morvex", WithCard(TgaFile(cardB)));
    StartAtTheLibrary();
    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    const std::vector<QTreeWidgetItem*> rows = {list->topLevelItem(0), list->topLevelItem(1)};
    std::vector<qint64> icons;
    for (const QPixmap& icon : Form1->ImageList1) icons.push_back(icon.cacheKey());

    // A read would show these changes: a package gone, one added, another card in the work file.
    int reads = 0;
    QObject::connect(Control<FileListBox>(*Form1, "FileL"), &FileListBox::changed, [&reads] { ++reads; });
    fs::remove(Lib() / "a.morvex");
    SavePackage(Lib() / "c.morvex");
    const Bytes workFile = FileBytes(Program() / "temp_stream.tga");
    DirectoryListBox* folders = Control<DirectoryListBox>(*Form1, "DLB");
    folders->EnterRow(folders->OpenFolderCount() - 1);
    Open(Lib());

    EXPECT_EQ(reads, 0);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0), rows[0]);
    EXPECT_EQ(list->topLevelItem(1), rows[1]);
    ExpectRows({{"a.morvex", kVersion01, &cardA}, {"b.morvex", kVersion01, &cardB}});
    std::vector<qint64> iconsAfter;
    for (const QPixmap& icon : Form1->ImageList1) iconsAfter.push_back(icon.cacheKey());
    EXPECT_EQ(iconsAfter, icons);
    EXPECT_EQ(FileBytes(Program() / "temp_stream.tga"), workFile);
    EXPECT_TRUE(boxes->Boxes().empty());
}

TEST_F(PackageListTest, AFolderWithoutPackagesGivesAnEmptyList) {
    SavePackage(Lib() / "a.morvex", WithCard(TgaFile(CardBitmap(48, 64, 10))));
    StartAtTheLibrary();
    ASSERT_EQ(Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount(), 1);
    const fs::path empty = NewFolder("empty");
    std::ofstream(empty / "readme.txt") << "not a package";
    Open(empty);
    EXPECT_EQ(Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount(), 0);
    EXPECT_TRUE(boxes->Boxes().empty());
}

// A card of another size is scaled to fit the 48 x 64 icon with its proportions kept, centred. The card's four
// quarters have four colours, so a turned or stretched picture shows in the wrong places.
TEST_F(PackageListTest, ACardOfAnotherSizeIsFittedIntoTheIconWithoutDistortion) {
    auto quarters = [](int width, int height) {
        Bitmap card(PixelFormat::Bgr24, width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = card.ScanLine(y) + x * 3;
                pixel[0] = 0;
                pixel[1] = y < height / 2 ? 255 : 0;
                pixel[2] = x < width / 2 ? 255 : 0;
            }
        }
        return card;
    };
    struct Case {
        int width, height;
        QRect covered;  // the part of the icon the card covers; the rest is transparent
    };
    const std::vector<Case> cases = {{24, 16, {0, 16, 48, 32}}, {12, 32, {12, 0, 24, 64}}, {96, 128, {0, 0, 48, 64}}};
    StartAtTheLibrary();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const fs::path folder = NewFolder("size" + std::to_string(c.width));
        SavePackage(folder / "unit.morvex", WithCard(TgaFile(quarters(c.width, c.height))));
        Open(folder);
        ASSERT_EQ(Form1->ImageList1.size(), 1);
        const QImage icon = Form1->ImageList1.front().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(48, 64));
        QRect opaque;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 48; ++x) {
                if (qAlpha(icon.pixel(x, y)) != 0) opaque |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(opaque, c.covered);
        const QRect& r = c.covered;
        const int left = r.left() + r.width() / 4, right = r.right() - r.width() / 4;
        const int top = r.top() + r.height() / 4, bottom = r.bottom() - r.height() / 4;
        EXPECT_EQ(icon.pixel(left, top), qRgb(255, 255, 0));
        EXPECT_EQ(icon.pixel(right, top), qRgb(0, 255, 0));
        EXPECT_EQ(icon.pixel(left, bottom), qRgb(255, 0, 0));
        EXPECT_EQ(icon.pixel(right, bottom), qRgb(0, 0, 0));
        const QTreeWidgetItem* row = Control<QTreeWidget>(*Form1, "LV1")->topLevelItem(0);
        EXPECT_EQ(row->icon(0).pixmap(48, 64).toImage().convertToFormat(QImage::Format_ARGB32), icon);
    }
    EXPECT_TRUE(boxes->Boxes().empty());
}

// The list reads a package only up to its first card set: what lies behind it may be anything, or nothing.
TEST_F(PackageListTest, NothingBehindTheFirstCardSetIsRead) {
    const Bitmap card = CardBitmap(48, 64, 11);
    PackageContent content = WithCard(TgaFile(card));
    content.cardSets.push_back({"gauls", ToBytes("INFO"), ToBytes("UNIT")});
    Package garbage(content);
    garbage.CutAfter({Field::UnitCard, 0}).Append(Bytes(300, 0xFF));
    garbage.Save(Lib() / "garbage.morvex");
    Package cut(content);
    cut.CutAfter({Field::UnitCard, 0});
    cut.Save(Lib() / "cut.morvex");
    StartAtTheLibrary();
    EXPECT_TRUE(boxes->Boxes().empty());
    ExpectRows({{"cut.morvex", kVersion01, &card}, {"garbage.morvex", kVersion01, &card}});
}

}  // namespace
}  // namespace morvex::test
