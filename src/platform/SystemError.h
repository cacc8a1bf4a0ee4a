#pragma once
// Windows system error numbers, the ones the program's messages are keyed on. Each platform maps its own failures
// to these.

#include <string>

namespace morvex::syserr {

inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kNotEnoughMemory = 8;
inline constexpr int kWriteProtect = 19;
inline constexpr int kNotReady = 21;
inline constexpr int kSharingViolation = 32;
inline constexpr int kLockViolation = 33;
inline constexpr int kFileExists = 80;
inline constexpr int kInvalidParameter = 87;
inline constexpr int kDiskFull = 112;
inline constexpr int kInvalidName = 123;
inline constexpr int kDirNotEmpty = 145;
inline constexpr int kFilenameTooLong = 206;
inline constexpr int kFileTooLarge = 223;
inline constexpr int kIoDevice = 1117;

// The number for the last failure of the system; nativePath (when given) tells a missing file from a missing folder.
int LastError(const std::string& nativePath = {});
// Makes error the system's last error, so that LastError() gives it back: for a failure the program made itself.
void SetLastError(int error);

}  // namespace morvex::syserr
