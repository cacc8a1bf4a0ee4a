#include "platform/NativeFile.h"

#include "platform/FaultInjection.h"

namespace morvex {

std::unique_ptr<NativeFile> NativeFile::OpenFile(const std::string& path, Open open, Share share, int* error) {
    if (open != Open::ReadExisting) {
        if (const int injected = InjectedFault(FileOperation::OpenForWriting)) {
            *error = injected;
            return nullptr;
        }
    }
    return OpenNative(path, open, share, error);
}

// A write of nothing puts nothing on the disk: it is no point at which a disk could fill.
bool NativeFile::Write(const void* buffer, std::size_t count, int* error) {
    if (count == 0) return WriteNative(buffer, count, error);
    const int injected = InjectedFault(FileOperation::Write, [&] {
        int ignored = 0;
        WriteNative(buffer, count / 2, &ignored);
    });
    if (injected != 0) {
        *error = injected;
        return false;
    }
    return WriteNative(buffer, count, error);
}

}  // namespace morvex
