#include "platform/InPlaceAppend.h"

#include "platform/NativeFile.h"

namespace morvex {

std::optional<InPlaceAppendFailure> AppendInPlace(const std::string& path, std::string_view added) {
    using Step = InPlaceAppendFailure::Step;
    int error = 0;
    auto file = NativeFile::OpenFile(path, NativeFile::Open::AppendExisting, NativeFile::Share::DenyWrite, &error);
    if (!file) return InPlaceAppendFailure{Step::Open, error};
    const std::uint64_t keptSize = file->Size();
    if (!file->Write(added.data(), added.size(), &error)) {
        int ignored = 0;
        if (file->Seek(keptSize, &ignored) && file->CutHere(&ignored)) file->ToDisk(&ignored);
        return InPlaceAppendFailure{Step::Write, error};
    }
    if (!file->ToDisk(&error) || !file->Close(&error)) return InPlaceAppendFailure{Step::ToDisk, error};
    return std::nullopt;
}

}  // namespace morvex
