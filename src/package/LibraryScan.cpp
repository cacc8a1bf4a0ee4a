#include "package/LibraryScan.h"

#include <cstdint>
#include <vector>

#include "imaging/Picture.h"
#include "package/PackageLayout.h"
#include "package/PackageReader.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/Translation.h"

namespace morvex {

std::string PackerVersionText01() {
    return std::string(MORVEX_FIXED_TEXT("0.1 альфа"));
}

void AddPackageToList(const std::string& fileName, const std::string& exeFolder, PackageListSink& sink) {
    sink.AddRow(fileName);
    PackageReader reader(fileName);
    if (reader.ReadString() == kFormatTag01) sink.SetVersionText(PackerVersionText01());
    SkipHeader(reader);
    SkipDisplayStrings(reader);
    SkipExtras(reader);
    // Without a card set the row stays, with no icon.
    if (reader.ReadInteger() <= 0) return;

    std::vector<std::uint8_t> blob;
    reader.ReadString();    // the card set's name
    reader.ReadBlob(blob);  // the information card, not wanted here
    // ReadBlob replaces what the buffer held, so the information card's bytes are gone after this.
    reader.ReadBlob(blob);  // the small card
    reader.Close();

    const std::string cardFile = exeFolder + "\\temp_stream.tga";
    WriteWholeFile(cardFile, blob.data(), blob.size());
    blob = {};
    const Bitmap card = LoadPictureFromFile(cardFile);
    sink.ShowCard(card);
    SavePictureToFile(card, exeFolder + "\\temp_0x237.bmp");
    sink.AppendIcon();
}

std::vector<ScanFailure> ScanLibrary(const std::vector<std::string>& fileNames, const std::string& exeFolder,
                                     PackageListSink& sink) {
    std::vector<ScanFailure> failures;
    for (const std::string& name : fileNames) {
        try {
            AddPackageToList(name, exeFolder, sink);
        } catch (const Exception& failure) {
            sink.MarkUnreadable(failure.Message());
            failures.push_back({name, failure.Message()});
        }
    }
    return failures;
}

}  // namespace morvex
