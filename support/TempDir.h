#pragma once
// A fresh, empty folder for one test, removed with everything in it when the test ends.
//
//   TempDir dir;
//   WriteSomething(dir.File("unit.morvex"));   // a path text inside the folder
//   ...                                       // the folder goes away with `dir`

#include <filesystem>
#include <string>
#include <string_view>

namespace morvex::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder as a program text, without a trailing delimiter.
    std::string Text() const { return path_.string(); }
    // The path text of an entry of the folder (it need not exist).
    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace morvex::test
