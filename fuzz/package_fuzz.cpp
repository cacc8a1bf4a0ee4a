// Any bytes given as a package must end in the list row and the details, or in one of the program's own failures:
// never a crash, a read outside a buffer or an unbounded allocation. The package is written to a file of a folder of
// its own, where the work files and the extracted files go too.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "imaging/Picture.h"
#include "package/LibraryScan.h"
#include "package/PackageDetails.h"
#include "platform/Errors.h"

namespace {

class NullList : public morvex::PackageListSink {
public:
    void AddRow(const std::string&) override {}
    void SetVersionText(const std::string&) override {}
    void ShowCard(const morvex::Bitmap&) override {}
    void AppendIcon() override {}
};

class NullDetails : public morvex::PackageDetailsSink {
public:
    void SetCaption(morvex::DetailsCaption, const std::string&) override {}
    void ShowInfoCard(const morvex::Bitmap&) override {}
    void ClearFactions() override {}
    void AddFaction(const std::string&) override {}
    void ClearTextBlocks() override {}
    void AddLine(morvex::TextBlockKind, const std::string&) override {}
    void SetFactionList(const std::string&) override {}
};

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvex-package-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const morvex::PictureRegistration tga = morvex::RegisterTGAPicture();
    const std::string package = Folder() + "/unit.morvex";
    std::ofstream(package, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    NullList list;
    NullDetails details;
    morvex::TMorvexPackageInfo info;
    try {
        morvex::AddPackageToList(package, Folder(), list);
    } catch (const morvex::Exception&) {
    }
    try {
        morvex::ShowPackageDetails(package, Folder() + "/", info, details);
    } catch (const morvex::Exception&) {
    }
    return 0;
}
