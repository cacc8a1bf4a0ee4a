// Any bytes given as a package must end in the list row and the details, or in one of the program's own failures:
// never a crash, a read outside a buffer or an unbounded allocation. The package is a work file; the list's work files
// and the extracted files go to a folder that is emptied after each input, so that a run leaves nothing behind.

#include <filesystem>
#include <string>

#include "FuzzTargets.h"
#include "imaging/Picture.h"
#include "package/LibraryScan.h"
#include "package/PackageDetails.h"
#include "package/PackageInventory.h"
#include "platform/Errors.h"
#include "platform/FileNameCase.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"

namespace morvex::fuzz {

void FuzzPackage(const std::uint8_t* data, std::size_t size) {
    // Registered for this input alone: a registration left behind would change what later code in the process sees.
    const PictureRegistration tga = RegisterTGAPicture();
    const std::string package = WorkFile("unit.morvex");
    const std::filesystem::path extracted = WorkFile("extracted");
    WriteWorkFile(package, data, size);
    std::filesystem::create_directory(extracted);
    PackageListSink list;
    PackageDetailsSink details;
    ViewedPackage info;
    try {
        AddPackageToList(package, extracted.string(), list);
    } catch (const Exception&) {
    }
    bool detailsRead = true;
    try {
        ShowPackageDetails(package, extracted.string() + "/", info, details);
    } catch (const Exception&) {
        detailsRead = false;
    }
    // The read that passes the blobs over must take whatever the details take, and name what they wrote.
    PackageInventory inventory;
    InventoryReach reach;
    reach.keepInfoCard0 = true;
    reach.keepUnitCard0 = true;
    bool inventoryRead = true;
    try {
        ReadPackageInventory(package, reach, inventory);
    } catch (const Exception&) {
        inventoryRead = false;
    }
    if (detailsRead && !inventoryRead) FuzzFailure("the inventory failed on a package the details read whole");
    if (detailsRead) {
        // A later file of the same name (faction names may differ in letter case only) is the one on the disk.
        const auto files = ExtractedFiles(inventory);
        for (std::size_t i = 0; i < files.size(); ++i) {
            bool replaced = false;
            for (std::size_t j = i + 1; j < files.size(); ++j)
                replaced = replaced || SameFileName(files[i].first, files[j].first);
            if (replaced) continue;
            const std::string path = extracted.string() + "/" + files[i].first;
            if (!FileExists(path) || FileReadStream(path).Size() != files[i].second)
                FuzzFailure("the inventory's size of " + files[i].first + " is not the size the details wrote");
        }
    }
    std::filesystem::remove_all(extracted);
}

}  // namespace morvex::fuzz
