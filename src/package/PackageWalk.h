#pragma once
// The one walk through a package's fields in file order (package/PackageLayout.h) for the reads that go through it
// whole or up to its textures: the details, which extract it, and the inventory, which passes over its blobs. The
// walk reads the fixed fields and checks each faction name; a read says what it does with each part as the walk
// meets it. Failures are the package reader's, and a faction that is not a plain name ends the walk with
// NotPlainFactionError (package/PackageDetails.h) before anything of that texture is taken.

#include <cstdint>
#include <string>

#include "package/PackageDetails.h"

namespace morvex {

class PackageReader;

class PackageRead {
public:
    virtual ~PackageRead() = default;
    virtual void FormatTag(const std::string& /*tag*/) {}
    virtual void DisplayString(DetailsCaption /*caption*/, const std::string& /*text*/) {}
    // Card set k's two blobs, the information card first: the read takes each from the reader or passes over it.
    virtual void CardSet(std::int32_t k, PackageReader& reader) = 0;
    virtual void AfterCardSets(std::int32_t /*count*/) {}
    virtual void Model(PackageReader& reader) = 0;
    virtual void BeforeTextures() {}
    // The texture of a faction whose name is plain: its blob is next.
    virtual void Texture(const std::string& faction, PackageReader& reader) = 0;
    // Whether the walk goes on past the textures to the model's names and the line lists.
    virtual bool ToTheEnd() const { return true; }
    virtual void ModelName(const std::string& /*name*/) {}
    virtual void SkeletonName(const std::string& /*name*/) {}
    virtual void Flag(bool /*flag*/) {}
    virtual void BeforeLines() {}
    virtual void Line(TextBlockKind /*block*/, const std::string& /*line*/) {}
};

// Walks the package the reader has open, from its first field, telling read each part.
void WalkPackage(PackageReader& reader, PackageRead& read);

}  // namespace morvex
