// Extraction into the temp folder when it fails: each extracted file is whole or absent.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "imaging/Picture.h"
#include "package/PackageDetails.h"
#include "platform/FaultInjection.h"
#include "platform/SystemError.h"
#include "support/FailureMessage.h"
#include "support/FileBytes.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"
#include "support/TgaWriter.h"

namespace morvex {
namespace {

using test::Bytes;
using test::Field;
using test::Package;
using test::PackageContent;

Bytes Patterned(std::size_t size, unsigned seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + seed);
    return bytes;
}

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class PackageExtractionTest : public testing::Test {
protected:
    PackageExtractionTest() {
        test::TgaHeader header;
        header.width = 2;
        header.height = 2;
        const Bytes card = test::TgaBuilder(header).Append(Patterned(12, 1)).Bytes();
        content_.cardSets = {{"a", card, Patterned(300, 2)}, {"b", Patterned(40, 3), Patterned(50, 4)}};
        content_.modelData = Patterned(9000, 5);  // runs past the reader's read-ahead
        content_.textures = {{"romans", Patterned(5000, 6)}, {"greeks", Patterned(70, 7)}};
        // In the order the package holds them.
        files_ = {{"UNIT_INFO_0.TGA", Text(content_.cardSets[0].infoCard)},
                  {"#UNIT_0.TGA", Text(content_.cardSets[0].unitCard)},
                  {"UNIT_INFO_1.TGA", Text(content_.cardSets[1].infoCard)},
                  {"#UNIT_1.TGA", Text(content_.cardSets[1].unitCard)},
                  {"UNIT_HIGH.cas", Text(content_.modelData)},
                  {"UNIT_TEXTURE_romans.TGA.DDS", Text(content_.textures[0].data)},
                  {"UNIT_TEXTURE_greeks.TGA.DDS", Text(content_.textures[1].data)}};
    }

    // The temp folder as an earlier package with the same file names left it.
    void PlantEarlierFiles() const {
        std::filesystem::remove_all(temp_.Path());
        std::filesystem::create_directory(temp_.Path());
        for (const auto& [name, bytes] : files_) test::WriteBytes(temp_.File(name), "earlier " + name);
    }

    std::string Extract(const Package& package) {
        package.Save(library_.File("unit.morvex"));
        ViewedPackage info;
        PackageDetailsSink sink;
        return test::FailureMessage(
            [&] { ShowPackageDetails(library_.File("unit.morvex"), temp_.Text() + "\\", info, sink); });
    }

    std::map<std::string, std::string> TempFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
            files[entry.path().filename().string()] = test::ReadBytes(entry.path().string());
        }
        return files;
    }

    // After a failure at files_[failed]: the files before it hold the new package's bytes, its own is gone, the ones
    // after it are still the earlier package's, and nothing else lies in the folder.
    std::map<std::string, std::string> Expected(std::size_t failed) const {
        std::map<std::string, std::string> expected;
        for (std::size_t i = 0; i < files_.size(); ++i) {
            if (i < failed) expected[files_[i].first] = files_[i].second;
            if (i > failed) expected[files_[i].first] = "earlier " + files_[i].first;
        }
        return expected;
    }

    const PictureRegistration tga_ = RegisterTGAPicture();
    test::TempDir library_;
    test::TempDir temp_;
    PackageContent content_;
    std::vector<std::pair<std::string, std::string>> files_;
};

TEST_F(PackageExtractionTest, APackageCutInsideABlobLeavesNeitherAPartNorTheEarlierFile) {
    for (std::size_t failed : {std::size_t{1}, std::size_t{4}, std::size_t{6}}) {
        const std::string& name = files_[failed].first;
        SCOPED_TRACE(name);
        const Field field = failed == 1 ? Field::UnitCard : failed == 4 ? Field::ModelData : Field::TextureData;
        Package package(content_);
        package.CutInside({field, failed == 6 ? 1 : 0}, 20);
        PlantEarlierFiles();
        EXPECT_EQ(Extract(package), "Stream read error");
        EXPECT_EQ(TempFiles(), Expected(failed));
    }
}

// Every write point of an extraction, failed in turn with each of the three errors: the read stops with the
// stream's message for the file it was writing, and the folder holds whole files only.
TEST_F(PackageExtractionTest, AFaultAtAnyWritePointLeavesOnlyWholeFiles) {
    const Package package(content_);
    PlantEarlierFiles();
    ScopedFault counter;
    ASSERT_EQ(Extract(package), "");
    ASSERT_EQ(TempFiles(), Expected(files_.size()));
    EXPECT_EQ(counter.Count(FileOperation::OpenForWriting), static_cast<int>(files_.size()));
    EXPECT_EQ(counter.Count(FileOperation::Replace), static_cast<int>(files_.size()));

    for (FileOperation kind : kAllFileOperations) {
        for (int n = 1; n <= counter.Count(kind); ++n) {
            for (int error : {syserr::kDiskFull, syserr::kAccessDenied, syserr::kSharingViolation}) {
                SCOPED_TRACE(testing::Message() << FileOperationName(kind) << " " << n << ", error " << error);
                PlantEarlierFiles();
                ScopedFault fault(kind, n, error);
                const std::string message = Extract(package);
                ASSERT_TRUE(fault.Fired());
                const auto files = TempFiles();
                std::size_t failed = 0;
                while (failed < files_.size() && files.count(files_[failed].first) != 0) ++failed;
                ASSERT_LT(failed, files_.size()) << "no file is missing";
                EXPECT_EQ(files, Expected(failed));
                EXPECT_EQ(message, kind == FileOperation::Write
                                       ? "Stream write error"
                                       : "Cannot create file " + temp_.Text() + "\\" + files_[failed].first);
            }
        }
    }
}

}  // namespace
}  // namespace morvex
