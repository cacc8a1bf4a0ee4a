#include "platform/FileCut.h"

#include "platform/NativeFile.h"
#include "platform/SystemError.h"

namespace morvex {

int CutFileTo(const std::string& path, std::uint64_t size) {
    int error = 0;
    const auto file =
        NativeFile::OpenFile(path, NativeFile::Open::AppendExisting, NativeFile::Share::DenyWrite, &error);
    if (!file) return error;
    if (file->Size() < size) return syserr::kInvalidParameter;
    if (!file->Seek(size, &error) || !file->CutHere(&error) || !file->ToDisk(&error) || !file->Close(&error))
        return error;
    return 0;
}

}  // namespace morvex
