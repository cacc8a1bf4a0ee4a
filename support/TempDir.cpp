/*
 * Creates a uniquely named folder under the system's temporary directory and removes it with its
 * content on destruction; failure to create it throws std::system_error.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace morvex::test {

#ifdef _WIN32
// No mkdtemp here: a new folder is made under names that change until one is free.
TempDir::TempDir() {
    static unsigned counter = 0;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string name = "morvex-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(GetTickCount()) + "-" + std::to_string(++counter);
        std::error_code failure;
        // False without an error means the name is already taken, so the next attempt changes the
        // counter; a real error ends the loop at once.
        if (std::filesystem::create_directory(base / name, failure)) {
            path_ = base / name;
            return;
        }
        if (failure) throw std::system_error(failure, "cannot create a temp folder");
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists), "cannot create a temp folder");
}
#else
TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvex-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern ends up holding the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create a temp folder");
    }
    path_ = pattern;
}
#endif

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace morvex::test
