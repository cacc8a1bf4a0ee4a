#pragma once
// The details of one package: its texts, its first information card, its faction list and its three text blocks go
// to the main window, and its cards, model and textures are written into the temp folder for the install.

#include <cstdint>
#include <string>

#include "imaging/Bitmap.h"
#include "package/ViewedPackage.h"
#include "platform/Errors.h"

namespace morvex {

enum class DetailsCaption { UnitTitle, SourceMod, UnitAuthor, PackAuthor, UnitVersion, Comment };
enum class TextBlockKind { ModelEntry, UnitEntry, UnitNames };

// The controls the details fill, one effect at a time, in the order the package is read. A sink overrides the
// effects it shows; the others do nothing, so a read that fills no control takes the sink as it is.
class PackageDetailsSink {
public:
    virtual ~PackageDetailsSink() = default;
    virtual void SetCaption(DetailsCaption, const std::string&) {}
    virtual void ShowInfoCard(const Bitmap&) {}
    virtual void ClearFactions() {}
    virtual void AddFaction(const std::string&) {}
    virtual void ClearTextBlocks() {}
    virtual void AddLine(TextBlockKind, const std::string&) {}
    // Only once the whole package has been read: the faction names, each followed by ", ".
    virtual void SetFactionList(const std::string&) {}
};

// Names of the files written into the temp folder.
std::string InfoCardFileName(int cardSet);  // "UNIT_INFO_<k>.TGA"
std::string UnitCardFileName(int cardSet);  // "#UNIT_<k>.TGA"
inline constexpr const char* kModelFileName = "UNIT_HIGH.cas";
std::string TextureFileName(const std::string& faction);  // "UNIT_TEXTURE_<faction>.TGA.DDS"

// What ends the read of a package whose faction name is not a plain name.
Exception NotPlainFactionError(const std::string& faction);
// Far beyond any game's faction count (Rome has 21, large mods a few dozen): a package that says more is damaged,
// and is refused at reading before its textures are walked.
inline constexpr std::int32_t kMaxFactions = 1000;
// What ends the read of a package that lists more factions than that.
Exception TooManyFactionsError(std::int64_t count);

// Reads the package file fileName (a bare name in the current folder) from front to back into record and the sink.
// tempFolder ends with a delimiter. The record's fields are set as they are read, the text blocks once the whole
// package has been. A failure ends the read with the package closed; every effect before it stays, and the file of
// the blob it met is absent: a part of it is never left, nor an earlier package's file of that name.
void ShowPackageDetails(const std::string& fileName, const std::string& tempFolder, ViewedPackage& record,
                        PackageDetailsSink& sink);

// The same read with no control to fill, as the command line extracts a package: the record it read.
ViewedPackage ExtractPackage(const std::string& fileName, const std::string& tempFolder);

}  // namespace morvex
