#pragma once
// The package list: one row per package file, with the packer version the package announces and its first small
// unit card as the row's icon. A package is read only up to that card; its model, textures and text blocks are
// never touched here.

#include <string>
#include <vector>

#include "imaging/Bitmap.h"

namespace morvex {

// The package list as the scan fills it, one effect at a time, in this order for each package. A sink overrides the
// effects it shows; the others do nothing.
class PackageListSink {
public:
    virtual ~PackageListSink() = default;
    virtual void AddRow(const std::string&) {}
    virtual void SetVersionText(const std::string&) {}
    // The decoded small card, as the hidden picture holds it before it is written out again.
    virtual void ShowCard(const Bitmap&) {}
    // Appends the card shown last to the icon list and gives the row that icon.
    virtual void AppendIcon() {}
    // The row added last belongs to a package that could not be read, for this reason (a program text).
    virtual void MarkUnreadable(const std::string&) {}
};

// A package the scan could not read, and why.
struct ScanFailure {
    std::string fileName;
    std::string message;  // the failure's message, a program text
};

// The format tag of packer 0.1, and the version text the list shows for it.
inline constexpr const char* kFormatTag01 = "MorvexPAKx0.1";
std::string PackerVersionText01();  // "0.1 альфа"

// Adds the row of the package file fileName (a bare name in the current folder). Work files go beside the program:
// exeFolder + "\temp_stream.tga" (the card's bytes) and exeFolder + "\temp_0x237.bmp" (the decoded card written
// again). A failure ends the routine with the package file closed; the row keeps what it had been given.
void AddPackageToList(const std::string& fileName, const std::string& exeFolder, PackageListSink& sink);

// Adds the row of every package file in turn. One file that cannot be read must not hide the packages after it: its
// row keeps what it had been given and is marked unreadable, and the scan goes on. The failures come back in list
// order, for the caller to tell once the whole list is in.
std::vector<ScanFailure> ScanLibrary(const std::vector<std::string>& fileNames, const std::string& exeFolder,
                                     PackageListSink& sink);

}  // namespace morvex
