#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "mod/MemoUnicode.h"
#include "platform/Errors.h"
#include "platform/FaultInjection.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingFile.h"
#include "platform/SystemError.h"
#include "platform/TextFile.h"
#include "support/FailureMessage.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::FailureMessage;
using test::ReadBytes;
using test::WriteBytes;

std::set<std::string> Names(const test::TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
        names.insert(std::filesystem::relative(entry.path(), dir.Path()).generic_string());
    }
    return names;
}

// One way of writing a file, with the message a user sees for each kind of fault it can meet. The file "target"
// holds "old" before the write, which would put 200 000 new bytes there.
struct Writer {
    const char* name;
    std::function<void(const std::string& target)> write;
    std::vector<FileOperation> kinds;
    // The message for a fault of the kind with the error, given the target's path.
    std::function<std::string(FileOperation, int, const std::string&)> message;
    bool keepsTheOldFile;  // the old bytes stay whole on every failure
    std::string written;   // what the file holds after a write without faults
};

std::string TextFileMessage(FileOperation, int error, const std::string&) {
    return EInOutError(error).Message();
}

std::string StreamMessage(FileOperation kind, int, const std::string& target) {
    return kind == FileOperation::Write ? "Stream write error" : "Cannot create file " + target;
}

// A name file of one line of ASCII text: the mark FF FE, then the line and its CR LF in UTF-16 LE.
std::string NameFileBytes(const std::string& line) {
    std::string bytes = "\xFF\xFE";
    for (const char c : line + "\r\n") bytes += std::string{c, '\0'};
    return bytes;
}

// A file replaced in one call, failing as a text file does: the vehicle of the fault seam's own tests.
void Replace(const std::string& path, std::string_view bytes) {
    if (const int error = ReplacingFile::Replace(path, bytes)) throw EInOutError(error);
}

const std::string kNewBytes(200000, 'n');

std::vector<Writer> Writers() {
    return {
        {"text file, created",
         [](const std::string& target) {
             TextFileWriter writer(target, TextFileWriter::Mode::Create);
             writer.WriteLine(kNewBytes);
             writer.Close();
         },
         {FileOperation::OpenForWriting, FileOperation::Write},
         TextFileMessage,
         false,
         kNewBytes + "\r\n"},
        {"text file, replaced",
         [](const std::string& target) {
             TextFileWriter writer(target, TextFileWriter::Mode::Replace);
             writer.WriteLine(kNewBytes);
             writer.Close();
         },
         {FileOperation::OpenForWriting, FileOperation::Write, FileOperation::Replace},
         TextFileMessage,
         true,
         kNewBytes + "\r\n"},
        {"stream",
         [](const std::string& target) {
             FileWriteStream stream(target);
             stream.WriteBuffer(kNewBytes.data(), kNewBytes.size());
         },
         {FileOperation::OpenForWriting, FileOperation::Write},
         StreamMessage,
         false,
         kNewBytes},
        {"replacing stream (the name file)",
         [](const std::string& target) {
             TMemoWithUnicod names;
             names.Add(kNewBytes);
             names.SaveUnicodeFile(target);
         },
         {FileOperation::OpenForWriting, FileOperation::Write, FileOperation::Replace},
         StreamMessage,
         true,
         NameFileBytes(kNewBytes)},
        {"copy",
         [](const std::string& target) {
             const std::string source = target + ".source";
             WriteBytes(source, kNewBytes);
             const int error = ReplacingFile::Copy(source, target);
             RemoveFile(source);
             if (error != 0) throw EInOutError(error);
         },
         {FileOperation::Copy},
         TextFileMessage,
         true,
         kNewBytes},
    };
}

// Every fault point of every writer, with each of the three errors a user meets most: the caller gets the message a
// real failure gives, and a writer that replaces its file leaves the old one whole and no temporary beside it.
TEST(FaultInjectionTest, EachWriterFailsAtEachPointWithTheRealMessage) {
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        test::TempDir dir;
        const std::string target = dir.File("target");
        WriteBytes(target, "old");
        {
            ScopedFault counter;
            writer.write(target);
            for (FileOperation kind : kAllFileOperations) {
                const bool expected = std::find(writer.kinds.begin(), writer.kinds.end(), kind) != writer.kinds.end();
                EXPECT_EQ(counter.Count(kind), expected ? 1 : 0) << FileOperationName(kind);
            }
        }
        ASSERT_EQ(ReadBytes(target), writer.written);

        for (FileOperation kind : writer.kinds) {
            for (int error : {syserr::kDiskFull, syserr::kAccessDenied, syserr::kSharingViolation}) {
                SCOPED_TRACE(testing::Message() << FileOperationName(kind) << ", error " << error);
                WriteBytes(target, "old");
                ScopedFault fault(kind, 1, error);
                EXPECT_EQ(FailureMessage([&] { writer.write(target); }), writer.message(kind, error, target));
                EXPECT_TRUE(fault.Fired());
                if (writer.keepsTheOldFile) {
                    EXPECT_EQ(ReadBytes(target), "old");
                }
                EXPECT_EQ(Names(dir), std::set<std::string>{"target"});
            }
        }
    }
}

// A write that fails puts down part of its bytes first, as a filling disk does: an append in place tears.
TEST(FaultInjectionTest, AFailingWriteLeavesItsFirstHalf) {
    test::TempDir dir;
    const std::string target = dir.File("list.txt");
    WriteBytes(target, "line 1\r\n");
    ScopedFault fault(FileOperation::Write, 1, syserr::kDiskFull);
    EXPECT_EQ(FailureMessage([&] {
                  TextFileWriter writer(target, TextFileWriter::Mode::Append);
                  writer.WriteLine("line 2");
                  writer.Close();
              }),
              "I/O error 112");
    EXPECT_EQ(ReadBytes(target), "line 1\r\nline");
}

TEST(FaultInjectionTest, FolderCreationCountsEachFolderMadeAndStopsAtTheFailingOne) {
    test::TempDir dir;
    const std::string path = dir.Text() + "\\data\\models_unit\\textures";
    {
        ScopedFault counter;
        EXPECT_TRUE(ForceDirectories(path));
        EXPECT_EQ(counter.Count(FileOperation::CreateFolder), 3);
        EXPECT_TRUE(ForceDirectories(path));
        EXPECT_EQ(counter.Count(FileOperation::CreateFolder), 3) << "a folder that exists is not made again";
    }
    std::filesystem::remove_all(dir.Path() / "data");
    ScopedFault fault(FileOperation::CreateFolder, 2, syserr::kAccessDenied);
    EXPECT_FALSE(ForceDirectories(path));
    EXPECT_EQ(syserr::LastError(), syserr::kAccessDenied);
    EXPECT_EQ(Names(dir), std::set<std::string>{"data"});
}

// The nth operation fails and no other: a later one, as a put-back after the failure, runs.
TEST(FaultInjectionTest, OnlyTheNthOperationOfTheKindFails) {
    test::TempDir dir;
    const std::string target = dir.File("options.ini");
    ScopedFault fault(FileOperation::Replace, 2, syserr::kSharingViolation);
    Replace(target, "first");
    EXPECT_FALSE(fault.Fired());
    EXPECT_EQ(FailureMessage([&] { Replace(target, "second"); }), "I/O error 32");
    EXPECT_TRUE(fault.Fired());
    Replace(target, "third");
    EXPECT_EQ(ReadBytes(target), "third");
    EXPECT_EQ(fault.Count(FileOperation::Replace), 3);
    EXPECT_EQ(fault.Count(FileOperation::Write), 3);
}

TEST(FaultInjectionTest, ScopesNestAndTheNewestOneCounts) {
    test::TempDir dir;
    ScopedFault outer;
    Replace(dir.File("a"), "a");
    {
        ScopedFault inner(FileOperation::Write, 1, syserr::kDiskFull);
        EXPECT_EQ(FailureMessage([&] { Replace(dir.File("b"), "b"); }), "I/O error 112");
    }
    Replace(dir.File("c"), "c");
    EXPECT_EQ(outer.Count(FileOperation::Write), 2);
    EXPECT_EQ(Names(dir), (std::set<std::string>{"a", "c"}));
}

// The action runs where the failure strikes: a failing write has put down its first half by then, and nothing after
// the point has happened yet. A crash test ends the process there.
TEST(FaultInjectionTest, TheActionRunsAtThePointOfFailure) {
    test::TempDir dir;
    const std::string target = dir.File("unit.txt");
    WriteBytes(target, "ab");
    std::string seen;
    ScopedFault fault(FileOperation::Write, 1, syserr::kDiskFull, [&] { seen = ReadBytes(target); });
    EXPECT_EQ(FailureMessage([&] {
                  TextFileWriter writer(target, TextFileWriter::Mode::Append);
                  writer.WriteLine("cdef");
                  writer.Close();
              }),
              "I/O error 112");
    EXPECT_EQ(seen, "abcde");
}

TEST(FaultInjectionTest, AFaultMustNameAnOperationAndAnError) {
    EXPECT_THROW(ScopedFault(FileOperation::Write, 1, 0), std::invalid_argument);
    EXPECT_THROW(ScopedFault(FileOperation::Write, -1, 5), std::invalid_argument);
}

}  // namespace
}  // namespace morvex
