#pragma once
// The writer of package files: the reader's tagged values, written front to back into a new file that takes the
// place of the old one only when whole (platform/ReplacingFile.h). WritePackage lays out a whole package in the
// order package/PackageLayout.h gives; its blobs are taken from files a piece at a time, so a model of any size is
// never held in memory whole.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "package/LibraryScan.h"
#include "platform/ReplacingFile.h"

namespace morvex {

class PackageWriter {
public:
    // "Cannot create file %s" with the path as passed when no new version of the file can be begun.
    explicit PackageWriter(const std::string& path);
    PackageWriter(const PackageWriter&) = delete;
    PackageWriter& operator=(const PackageWriter&) = delete;

    // In the smallest form that holds it: tag 2, 3 or 4.
    void WriteInteger(std::int32_t value);
    // A program text: in Windows-1251 when it holds every character (tag 6 up to 255 bytes, tag 12 beyond), else
    // as UTF-16 (tag 18), so that no character is lost.
    void WriteString(std::string_view text);
    void WriteWideString(std::u16string_view text);
    void WriteBoolean(bool value);  // 9 or 8
    void WriteBlob(std::span<const std::uint8_t> bytes);
    // The whole file at path as a blob: "Cannot open file %s" when it cannot be read, "Stream read error" when it
    // ends before the size it had when opened. A file too large for a blob's length fails before anything is written.
    void WriteBlobFromFile(const std::string& path);
    // A line list: the count, then each line as a String.
    void WriteLines(const std::vector<std::string>& lines);

    // Puts the package on the disk and in the file's place ("Stream write error", "Cannot create file %s"). A writer
    // dropped without it leaves the file as it was.
    void Commit();

private:
    void Put(const void* bytes, std::size_t count);
    void WriteOut(const void* bytes, std::size_t count);  // "Stream write error"
    void PutByte(std::uint8_t byte) { Put(&byte, 1); }
    void PutLength(std::size_t length);
    void FlushPending();

    static constexpr std::size_t kPendingSize = 64 * 1024;
    static constexpr std::size_t kPieceSize = 1 << 20;

    ReplacingFile out_;
    std::vector<std::uint8_t> pending_;  // small values gathered into one write
    std::vector<std::uint8_t> piece_;    // the one buffer a blob from a file passes through
};

struct PackageCardSet {
    std::string name;          // not read by the program; a faction's name
    std::string infoCardFile;  // TGA files
    std::string unitCardFile;
};

struct PackageTexture {
    std::string faction;
    std::string file;
};

// A whole package, its blobs named by the files that hold them. The fields the program reads past are written empty.
struct PackageContents {
    std::string formatTag = kFormatTag01;
    std::string unitTitle, sourceMod, unitAuthor, packAuthor, unitVersion, comment;
    std::vector<PackageCardSet> cardSets;  // one for each texture, in the same faction order
    std::string modelFile;
    std::vector<PackageTexture> textures;
    std::string modelName;
    std::string skeletonName;
    bool flag = false;
    std::vector<std::string> modelEntryLines;
    std::vector<std::string> unitEntryLines;
    std::vector<std::string> unitNameLines;
};

// Writes the package at path, replacing any file there only once the package is whole; on a failure the file is as
// it was. Failures are the writer's.
void WritePackage(const std::string& path, const PackageContents& contents);

}  // namespace morvex
