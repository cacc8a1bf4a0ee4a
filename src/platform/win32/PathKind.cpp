#include "platform/PathKind.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace morvex {

PathInfo InfoOfPath(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) {
        return {GetLastError() == ERROR_CANT_RESOLVE_FILENAME ? PathKind::LinkLoop : PathKind::Missing, 0};
    }
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {PathKind::Folder, 0};
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0) return {PathKind::SystemFile, 0};
    return {PathKind::Regular, (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow};
}

}  // namespace morvex
