#pragma once
// The front of the package layout that both the package list and the details read past in the same way.

namespace morvex {

class PackageReader;

// The header string, the five header integers and the integer list (its highest index H, then H + 1 integers).
void SkipHeader(PackageReader& reader);
// The six display strings, from the unit's title to the comment.
void SkipDisplayStrings(PackageReader& reader);
// The four extra strings and the five extra integers.
void SkipExtras(PackageReader& reader);

}  // namespace morvex
