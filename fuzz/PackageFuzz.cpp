// Any bytes given as a package must end in the list row and the details, or in one of the program's own failures:
// never a crash, a read outside a buffer or an unbounded allocation. The package is a work file; the list's work files
// and the extracted files go to a folder that is emptied after each input, so that a run leaves nothing behind.

#include <filesystem>

#include "FuzzTargets.h"
#include "imaging/Picture.h"
#include "package/LibraryScan.h"
#include "package/PackageDetails.h"
#include "platform/Errors.h"

namespace morvex::fuzz {

namespace {

class NullList : public PackageListSink {
public:
    void AddRow(const std::string&) override {}
    void SetVersionText(const std::string&) override {}
    void ShowCard(const Bitmap&) override {}
    void AppendIcon() override {}
};

class NullDetails : public PackageDetailsSink {
public:
    void SetCaption(DetailsCaption, const std::string&) override {}
    void ShowInfoCard(const Bitmap&) override {}
    void ClearFactions() override {}
    void AddFaction(const std::string&) override {}
    void ClearTextBlocks() override {}
    void AddLine(TextBlockKind, const std::string&) override {}
    void SetFactionList(const std::string&) override {}
};

}  // namespace

void FuzzPackage(const std::uint8_t* data, std::size_t size) {
    static const PictureRegistration tga = RegisterTGAPicture();
    const std::string package = WorkFile("unit.morvex");
    const std::filesystem::path extracted = WorkFile("extracted");
    WriteWorkFile(package, data, size);
    std::filesystem::create_directory(extracted);
    NullList list;
    NullDetails details;
    TMorvexPackageInfo info;
    try {
        AddPackageToList(package, extracted.string(), list);
    } catch (const Exception&) {
    }
    try {
        ShowPackageDetails(package, extracted.string() + "/", info, details);
    } catch (const Exception&) {
    }
    std::filesystem::remove_all(extracted);
}

}  // namespace morvex::fuzz
