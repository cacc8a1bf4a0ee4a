#include "platform/posix/FolderListings.h"

#include <dirent.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/FileNameCase.h"

namespace morvex::posix {

namespace {

// Enough for the folders of any one piece of work; beyond it every listing goes and is made again when needed.
constexpr std::size_t kMaxListings = 256;

bool SameStamp(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec && a.st_size == b.st_size && a.st_nlink == b.st_nlink;
}

struct Listing {
    struct stat stamp {};
    std::unordered_map<std::u16string, std::vector<std::string>> names;  // by key; every name of the folder
};

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::unordered_map<std::string, Listing>& Listings() {
    static std::unordered_map<std::string, Listing> listings;
    return listings;
}

std::string WithoutEndSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string Opened(const std::string& folder) {
    return folder.empty() ? "." : folder;
}

}  // namespace

std::string NameIn(const std::string& nativePath) {
    const std::string path = WithoutEndSlashes(nativePath);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FindIgnoringCase(const std::string& folder, const std::string& component, FolderLook* look,
                             const struct stat* stamp) {
    FolderLook ignored;
    if (look == nullptr) look = &ignored;
    struct stat now {};
    if (stamp != nullptr) {
        now = *stamp;
    } else if (stat(Opened(folder).c_str(), &now) != 0) {
        return {};
    }
    look->there = true;
    const std::lock_guard hold(Lock());
    auto& listings = Listings();
    auto found = listings.find(folder);
    if (found == listings.end() || !SameStamp(found->second.stamp, now)) {
        DIR* dir = opendir(Opened(folder).c_str());
        if (dir == nullptr) return {};
        Listing listing;
        listing.stamp = now;
        while (const dirent* entry = readdir(dir)) listing.names[FileNameKey(entry->d_name)].push_back(entry->d_name);
        closedir(dir);
        if (listings.size() >= kMaxListings) listings.clear();
        found = listings.insert_or_assign(folder, std::move(listing)).first;
    }
    look->listed = true;
    const auto matches = found->second.names.find(FileNameKey(component));
    if (matches == found->second.names.end() || matches->second.empty()) return {};
    return *std::min_element(matches->second.begin(), matches->second.end());
}

FolderUpdate::FolderUpdate(const std::string& nativePathInFolder) {
    const std::string path = WithoutEndSlashes(nativePathInFolder);
    const std::size_t slash = path.rfind('/');
    folder_ = slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
    // Most of the program's changes are to folders it has never had to list: those need no stamp. A listing made
    // meanwhile by another thread finds no stamp here and is dropped when the change is done.
    bool listed = false;
    {
        const std::lock_guard hold(Lock());
        listed = Listings().count(folder_) != 0;
    }
    stamped_ = listed && stat(Opened(folder_).c_str(), &before_) == 0;
}

void FolderUpdate::Done(const std::vector<std::string>& added, const std::vector<std::string>& removed) {
    const std::lock_guard hold(Lock());
    auto& listings = Listings();
    const auto found = listings.find(folder_);
    if (found == listings.end()) return;
    struct stat after {};
    const bool stamped = stamped_ && stat(Opened(folder_).c_str(), &after) == 0;
    if (!stamped || !SameStamp(found->second.stamp, before_)) {
        listings.erase(found);
        return;
    }
    auto& names = found->second.names;
    for (const std::string& name : removed) {
        auto& same = names[FileNameKey(name)];
        same.erase(std::remove(same.begin(), same.end(), name), same.end());
    }
    for (const std::string& name : added) {
        auto& same = names[FileNameKey(name)];
        if (std::find(same.begin(), same.end(), name) == same.end()) same.push_back(name);
    }
    found->second.stamp = after;
}

}  // namespace morvex::posix
