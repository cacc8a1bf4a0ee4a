/*
 * Makes a uniquely named folder for a test and removes it with its contents when the object dies.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace morvex::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvex-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create a temp folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace morvex::test
