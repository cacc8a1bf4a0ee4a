#pragma once
// A write failure's message taken apart, for tests that fail writes at every point: the file or folder it names and
// the system's words it gives as the cause, checked against the message's own shape (its texts home's wording and
// next step).

#include <optional>
#include <string>

namespace morvex::test {

struct NamedWriteFailure {
    std::string path;   // the file, or the folder
    std::string cause;  // "I/O error 112", "Stream write error", ...
    bool folder = false;
};

// The first line of a message (what stands before its first CR LF), read as a named write failure; nothing when it
// is not one.
std::optional<NamedWriteFailure> ReadWriteFailure(const std::string& message);

}  // namespace morvex::test
