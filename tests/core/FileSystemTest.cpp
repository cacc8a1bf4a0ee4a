#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/Errors.h"
#include "platform/FileList.h"
#include "platform/FileNameCase.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"
#include "support/SmallFilesystem.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::ReadBytes;
using test::WriteBytes;

namespace fs = std::filesystem;

TEST(FileSystemTest, ExistsIgnoresLetterCaseAndTellsFilesFromFolders) {
    test::TempDir dir;
    fs::create_directory(dir.Path() / "Backup");
    std::ofstream(dir.Path() / "Backup" / "backup.info") << "log";
    EXPECT_TRUE(FileExists(dir.Text() + "\\Backup\\Backup.info"));
    EXPECT_TRUE(DirectoryExists(dir.Text() + "\\BACKUP"));
    EXPECT_FALSE(FileExists(dir.Text() + "\\Backup"));
    EXPECT_FALSE(DirectoryExists(dir.Text() + "\\Backup\\backup.info"));
    EXPECT_FALSE(FileExists(dir.Text() + "\\Backup\\other.info"));
}

TEST(FileSystemTest, CopyReplacesItsTargetOrLeavesItAlone) {
    test::TempDir dir;
    std::ofstream(dir.Path() / "from.bin") << "new bytes";
    std::ofstream(dir.Path() / "to.bin") << "old";
    EXPECT_EQ(ReplacingFile::Copy(dir.File("FROM.bin"), dir.File("to.bin")), 0);
    EXPECT_EQ(ReadBytes((dir.Path() / "to.bin").string()), "new bytes");

    EXPECT_NE(ReplacingFile::Copy(dir.File("missing.bin"), dir.File("to.bin")), 0);
    EXPECT_EQ(ReadBytes((dir.Path() / "to.bin").string()), "new bytes");
    EXPECT_NE(ReplacingFile::Copy(dir.File("from.bin"), dir.File("no-folder\\to.bin")), 0);
}

TEST(FileSystemTest, CopyOntoAFullDiskLeavesTheTargetWhole) {
    test::SmallFilesystem disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    test::TempDir dir;
    std::ofstream(dir.Path() / "big.bin") << std::string(200000, 'b');
    std::ofstream(disk.File("target.bin")) << "old";
    disk.Fill();
    EXPECT_NE(ReplacingFile::Copy(dir.File("big.bin"), disk.File("target.bin")), 0);
    EXPECT_EQ(ReadBytes(disk.File("target.bin")), "old");
}

TEST(FileSystemTest, ForceDirectoriesMakesEveryMissingFolder) {
    test::TempDir dir;
    fs::create_directory(dir.Path() / "Data");
    EXPECT_TRUE(ForceDirectories(dir.Text() + "\\data\\models_unit\\Morvex_importer\\Textures"));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "Data" / "models_unit" / "Morvex_importer" / "Textures"));
    EXPECT_TRUE(ForceDirectories(dir.Text() + "\\DATA\\models_unit\\"));
    std::ofstream(dir.Path() / "file") << "x";
    EXPECT_FALSE(ForceDirectories(dir.Text() + "\\file\\sub"));
}

TEST(FileSystemTest, CurrentFolderMovesOnlyIntoFoldersThatExist) {
    test::TempDir dir;
    fs::create_directory(dir.Path() / "Library");
    const std::string before = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(dir.Text() + "\\library"));
#ifdef _WIN32
    // Windows keeps the folder in the letter case it was entered with.
    const auto isLibrary = [&] { return SameFileName(GetCurrentDir(), (dir.Path() / "Library").string()); };
#else
    const auto isLibrary = [&] { return fs::path(GetCurrentDir()) == dir.Path() / "Library"; };
#endif
    EXPECT_TRUE(isLibrary());
    EXPECT_FALSE(SetCurrentDir(dir.Text() + "\\missing"));
    EXPECT_FALSE(SetCurrentDir(""));
    EXPECT_TRUE(isLibrary());
    ASSERT_TRUE(SetCurrentDir(before));
}

TEST(FileSystemTest, ListsAFolder) {
    test::TempDir dir;
    fs::create_directory(dir.Path() / "sub");
    std::ofstream(dir.Path() / "a.morvex") << "x";
    std::ofstream(dir.Path() / ".hidden.morvex") << "x";
    auto entries = ListFolder(dir.Text());
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, ".hidden.morvex");
    EXPECT_TRUE(entries[0].isHidden);
    EXPECT_EQ(entries[1].name, "a.morvex");
    EXPECT_FALSE(entries[1].isFolder);
    EXPECT_TRUE(entries[1].isPlainFile);
    EXPECT_TRUE(entries[2].isFolder);
    EXPECT_FALSE(entries[2].isPlainFile);
    EXPECT_TRUE(ListFolder(dir.File("missing")).empty());
}

TEST(FileSystemTest, ListsOnlyThePlainFilesThatMatchTheMaskInNameOrder) {
    test::TempDir dir;
    fs::create_directory(dir.Path() / "folder.morvex");
    for (const char* name : {"b.morvex", "A.morvex", ".hidden.morvex", "notes.txt"})
        std::ofstream(dir.Path() / name) << "x";
#ifndef _WIN32
    // Opening a pipe would wait for a writer that never comes.
    ASSERT_EQ(mkfifo((dir.Path() / "pipe.morvex").c_str(), 0600), 0);
    // A link counts as what it leads to; one that leads nowhere is left out.
    fs::create_symlink(dir.Path() / "b.morvex", dir.Path() / "c.morvex");
    fs::create_symlink(dir.Path() / "gone", dir.Path() / "d.morvex");
    const std::vector<std::string> expected{"A.morvex", "b.morvex", "c.morvex"};
#else
    const std::vector<std::string> expected{"A.morvex", "b.morvex"};
#endif
    EXPECT_EQ(ListFiles(dir.Text(), "*.morvex"), expected);
    EXPECT_TRUE(ListFiles(dir.File("missing"), "*.morvex").empty());
}

TEST(FileStreamsTest, ReportTheirPathsAndFailures) {
    test::TempDir dir;
    try {
        FileReadStream stream("no-such-package.morvex");
        ADD_FAILURE();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file no-such-package.morvex");
    }
    const std::string target = dir.File("missing\\UNIT_INFO_0.TGA");
    try {
        WriteWholeFile(target, "x", 1);
        ADD_FAILURE();
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file " + target);
    }
    WriteWholeFile(dir.File("blob.bin"), "abc", 3);
    FileReadStream in(dir.File("BLOB.BIN"));
    EXPECT_EQ(in.Size(), 3u);
    char bytes[4] = {};
    in.ReadBuffer(bytes, 3);
    EXPECT_STREQ(bytes, "abc");
    try {
        in.ReadBuffer(bytes, 1);
        ADD_FAILURE();
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Stream read error");
    }
}

// A file written again ends where the new bytes end, whether the old ones were more or fewer, and also when a writer
// left without finishing.
TEST(FileStreamsTest, AFileWrittenAgainHoldsOnlyTheNewBytes) {
    test::TempDir dir;
    const std::string path = dir.File("temp_stream.tga");
    for (const std::string bytes : {"a long first version", "short", "a little longer", ""}) {
        WriteWholeFile(path, bytes.data(), bytes.size());
        EXPECT_EQ(test::ReadBytes(path), bytes);
    }
    for (const auto existing : {FileWriteStream::Existing::Empty, FileWriteStream::Existing::WriteOver}) {
        WriteWholeFile(path, "old bytes", 9);
        FileWriteStream(path, existing).WriteBuffer("new", 3);
        EXPECT_EQ(test::ReadBytes(path), "new");
    }
}

TEST(FileStreamsTest, WritingOntoAFullDiskFails) {
    test::SmallFilesystem disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    disk.Fill();
    const std::string bytes(100000, 'x');
    try {
        WriteWholeFile(disk.File("model.cas"), bytes.data(), bytes.size());
        ADD_FAILURE();
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), "Stream write error");
    }
}

}  // namespace
}  // namespace morvex
