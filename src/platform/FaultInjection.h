#pragma once
// Faults on demand, for tests: while a ScopedFault exists, the file operations of the platform layer are counted by
// kind, and the one it names fails with the Windows error number it names. The failure takes the same path as a real
// one, so the caller shows the message a user would see. Without a ScopedFault an operation pays one atomic load.
//
// The kinds, where they happen, and what the failure looks like to the caller:
//
//   OpenForWriting  a file opened to be written: TextFileWriter (Create, Append, AppendInPlace at its Close),
//                   AppendInPlace (the name file when its save only adds bytes), FileWriteStream, the file CutFileTo
//                   cuts back; and the temporary file a replacing write begins with: ReplacingFile's Begin
//                   (ReplacingFile::Replace, TextFileWriter Replace, the options file, the name file replaced whole,
//                   extracted blobs), each write of ReplacingFiles.
//   Write           one write call of those files (TextFileWriter writes its lines in blocks of 64 KiB and at Close;
//                   AppendInPlace and ReplacingFile::Replace write once; a file written in parts once per Write). The
//                   failing call first puts down the first half of its bytes, as a disk that fills part-way does.
//   Replace         the rename that puts a finished temporary in the place of its file.
//   Copy            a copy (ReplacingFile::Copy, each copy of ReplacingFiles), once it stands whole and flushed in its
//                   temporary, just before its rename.
//   CreateFolder    each folder ForceDirectories makes (folders that exist already are not counted).
//   FolderSync      POSIX: the folder of a replaced file put on the disk after the rename, so that the rename lasts
//                   a power cut. Counted and failed on demand, but left out of kAllFileOperations: the rename has
//                   happened by then, and the tables of every write point are about failures before it.
//
//   text files          EInOutError: 112 "I/O error 112", 5 "File access denied", 32 "I/O error 32"
//   streams             EFCreateError "Cannot create file %s" (open, and the rename of the files written in a
//                       stream's words: the name file, the extracted blobs, a package),
//                       EWriteError "Stream write error" (write)
//   replaced files      ReplacingFile and ReplacingFiles return the number
//   folders             false, and syserr::LastError() gives the number
//
// Counting, then failing every point of a kind in turn:
//
//   ScopedFault counter;                                    // counts, fails nothing
//   SaveTheOptions();
//   for (int n = 1; n <= counter.Count(FileOperation::Write); ++n) {
//       ScopedFault fault(FileOperation::Write, n, syserr::kDiskFull);
//       SaveTheOptions();                                   // its nth write fails: "I/O error 112"
//       EXPECT_TRUE(fault.Fired());
//   }
//
// Ending the process at a point instead (in a forked child, to see what a crash leaves on the disk): the action runs
// where the failure would, after a failing write has put down its first half.
//
//   ScopedFault crash(FileOperation::Replace, n, syserr::kDiskFull, [] { _exit(0); });
//
// Scopes nest like MessageBoxRecorder: the newest one counts and fails, and the one before it takes over again when
// it ends. Each operation of the chosen kind other than the nth runs normally, so a put-back after the failure works.

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <string_view>

namespace morvex {

enum class FileOperation { OpenForWriting, Write, Replace, Copy, CreateFolder, FolderSync };
inline constexpr std::size_t kFileOperationKinds = 6;
inline constexpr std::array<FileOperation, 5> kAllFileOperations = {FileOperation::OpenForWriting, FileOperation::Write,
                                                                    FileOperation::Replace, FileOperation::Copy,
                                                                    FileOperation::CreateFolder};

// "open for writing", "write", "rename", "copy", "folder creation", "folder sync": for the names of table cases.
std::string_view FileOperationName(FileOperation kind);

class ScopedFault {
public:
    // Counts every operation and fails none.
    ScopedFault();
    // The nth operation of kind (from 1) fails with error, a Windows system error number; atFault, when given, runs
    // at that moment.
    ScopedFault(FileOperation kind, int nth, int error, std::function<void()> atFault = {});
    ~ScopedFault();
    ScopedFault(const ScopedFault&) = delete;
    ScopedFault& operator=(const ScopedFault&) = delete;

    // The operations of kind seen so far, the failed one included.
    int Count(FileOperation kind) const;
    // Whether the chosen operation came (and failed).
    bool Fired() const;

private:
    friend bool FaultArrives(FileOperation kind);
    friend int FaultStrikes();

    std::array<int, kFileOperationKinds> counts_{};
    FileOperation kind_ = FileOperation::OpenForWriting;
    int nth_ = 0;  // 0: count only
    int error_ = 0;
    std::function<void()> atFault_;
    bool fired_ = false;
    ScopedFault* previous_ = nullptr;
};

namespace fault_detail {
extern std::atomic<bool> anyScope;
}

// Counts one operation of kind with the newest scope; true when it is the one to fail.
bool FaultArrives(FileOperation kind);
// Runs the scope's action and gives its error number.
int FaultStrikes();

// The hook the platform layer calls at the start of each operation. 0: go on. Otherwise the operation must fail with
// the returned Windows error number and leave what a real failure at that point leaves; beforeFailing has run first
// (a write puts down its first part there).
template <typename BeforeFailing>
int InjectedFault(FileOperation kind, BeforeFailing&& beforeFailing) {
    if (!fault_detail::anyScope.load(std::memory_order_acquire)) return 0;
    if (!FaultArrives(kind)) return 0;
    beforeFailing();
    return FaultStrikes();
}

inline int InjectedFault(FileOperation kind) {
    return InjectedFault(kind, [] {});
}

}  // namespace morvex
