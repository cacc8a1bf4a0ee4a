#pragma once
// The names of the folders a path is looked up in without regard to case, kept between lookups: a folder is listed
// once, not once for every file the program writes into it (an install into a mod of a thousand factions writes
// thousands of files into a handful of folders). A listing is used only while the folder's stamp (its identity and
// its change times) is what it was when listed; the program's own changes to a folder keep its listing up to date
// (FolderUpdate), and anything else that changes it makes it listed again. A change by another process within the
// same tick of the file system's clock as the program's own can go unseen: the lookup then misses a name that differs
// from the one asked for only in case, as it would have a moment earlier; it never decides what a file holds.

#include <sys/stat.h>

#include <string>
#include <vector>

namespace morvex::posix {

// What a lookup in a folder found out besides the name.
struct FolderLook {
    bool there = false;   // the folder could be looked at
    bool listed = false;  // and its names read: an empty answer then means that no name of it stands for the component
};

// The name in folder ("" for the current one) that equals component without regard to case: the first in sorted
// order when several do. Empty when none does. look, when given, tells how far it came. stamp, when given, is what
// stat told of the folder a moment ago: the lookup then makes no look of its own at it.
std::string FindIgnoringCase(const std::string& folder, const std::string& component, FolderLook* look = nullptr,
                             const struct stat* stamp = nullptr);

// A change the program makes to a folder: made before the change, told after it what came and went. A listing that
// was not current just before the change is dropped instead.
class FolderUpdate {
public:
    explicit FolderUpdate(const std::string& nativePathInFolder);
    void Done(const std::vector<std::string>& added, const std::vector<std::string>& removed);

private:
    std::string folder_;
    struct stat before_ {};
    bool stamped_ = false;
};

// The last component of a native path.
std::string NameIn(const std::string& nativePath);

}  // namespace morvex::posix
