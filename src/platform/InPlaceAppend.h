#pragma once
// Adding bytes after a file's last byte in place: one write through a link to the file it points to, on the disk
// when it returns, no temporary and no rename, so that only the new bytes are written. The one home of this rule for
// the text files an install appends to and the notes of its journal.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvex {

struct InPlaceAppendFailure {
    enum class Step { Open, Write, ToDisk } step;
    int error;  // a Windows system error number
};

// Appends added to the file at path (a program text), which must exist. Nothing on success. A write that fails
// part-way is cut back at once to the size the file had when it was opened, so that what a disk that filled took is
// free again for the put-back; a crash in it, or a flush that fails, leaves bytes the caller's journal cuts off or
// passes over.
std::optional<InPlaceAppendFailure> AppendInPlace(const std::string& path, std::string_view added);

}  // namespace morvex
