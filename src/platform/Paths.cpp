/*
 * Takes path texts apart and puts them together without looking at the disk. The cutting helpers
 * search from the end for a delimiter, while AbsolutePath splits the whole path with SplitPath,
 * drops the dot components and joins the rest again with JoinPath.
 */
#include "platform/Paths.h"

namespace morvex {

namespace {

std::size_t LastDelimiterOrColon(const std::string& path) {
    // i stands one past the character looked at, since an unsigned index counted down to 0 could
    // not end the loop by going below it.
    for (std::size_t i = path.size(); i > 0; --i) {
        const char c = path[i - 1];
        if (IsPathDelimiter(c) || c == ':') return i - 1;
    }
    return std::string::npos;
}

std::size_t LastDelimiter(const std::string& path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsPathDelimiter(path[i - 1])) return i - 1;
    }
    return std::string::npos;
}

}  // namespace

bool IsPathDelimiter(char c) {
    return c == '\\' || c == '/';
}

std::string FolderOf(const std::string& path) {
    const std::size_t at = LastDelimiterOrColon(path);
    if (at == std::string::npos) return "";
    // A root needs its delimiter: "C:\x" gives "C:\" and "\x" gives "\", but "C:\a\x" gives
    // "C:\a".
    const bool keepDelimiter = path[at] != ':' && (at == 0 || path[at - 1] == ':');
    return path.substr(0, keepDelimiter ? at + 1 : at);
}

std::string LastComponent(const std::string& path) {
    const std::size_t at = LastDelimiterOrColon(path);
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string ExtensionOf(const std::string& path) {
    // Cut to the last component first, or "v1.2\readme" would give "2\readme" as its extension.
    const std::string name = LastComponent(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string ExeFolderOf(const std::string& executablePath) {
    // A ":" does not count as a place to cut here, unlike in FolderOf.
    const std::size_t at = LastDelimiter(executablePath);
    if (at == std::string::npos) return "";
    const bool atRoot = at == 0 || executablePath[at - 1] == ':';
    return executablePath.substr(0, atRoot ? at + 1 : at);
}

namespace {
#ifdef _WIN32
constexpr char kSystemDelimiter = '\\';
#else
constexpr char kSystemDelimiter = '/';
#endif
}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
    // An empty folder falls through to the line below and gets a delimiter in front, which makes
    // the name a rooted path.
    if (!folder.empty() && IsPathDelimiter(folder.back())) return folder + name;
    return folder + kSystemDelimiter + name;
}

std::string ShownPath(std::string path) {
    for (char& c : path) {
        if (IsPathDelimiter(c)) c = kSystemDelimiter;
    }
    return path;
}

PathParts SplitPath(const std::string& path) {
    PathParts parts;
    std::size_t i = 0;
    if (path.size() >= 2 && path[1] == ':') {
        parts.root = path.substr(0, 2);
        i = 2;
    }
    if (i < path.size() && IsPathDelimiter(path[i])) {
        // The root keeps one delimiter, as it was spelled, and the loop skips the rest of the run:
        // "C:\\a" gives "C:\" and "a".
        parts.root += path[i];
        while (i < path.size() && IsPathDelimiter(path[i])) ++i;
    }
    while (i < path.size()) {
        const std::size_t start = i;
        while (i < path.size() && !IsPathDelimiter(path[i])) ++i;
        parts.components.push_back(path.substr(start, i - start));
        while (i < path.size() && IsPathDelimiter(path[i])) ++i;
    }
    return parts;
}

std::string AbsolutePath(const std::string& base, const std::string& path) {
    // Any root, even a bare "C:", keeps the path from being joined to base.
    const PathParts parts = SplitPath(SplitPath(path).root.empty() ? JoinPath(base, path) : path);
    std::vector<std::string> kept;
    for (const std::string& component : parts.components) {
        if (component == ".") continue;
        if (component == "..") {
            // A ".." at the root is dropped: "../../x" from "/base" first removes "base", then
            // finds nothing to remove, and gives "/x".
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(component);
    }
    std::string result = parts.root;
    // With an empty root the first component is taken as it is, because JoinPath would put a
    // delimiter before it.
    for (const std::string& component : kept) result = result.empty() ? component : JoinPath(result, component);
    return result;
}

}  // namespace morvex
