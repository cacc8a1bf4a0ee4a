#pragma once
// The package layout that the readers and the writer share: how many values each of its fixed runs holds, and the
// front of it that both the package list and the details read past in the same way.

#include <cstdint>

namespace morvex {

class PackageReader;

// The tag byte before each value: how its payload is stored.
enum PackageTag : std::uint8_t {
    kTagInt8 = 2,         // 1 byte, signed
    kTagInt16 = 3,        // 2 bytes, signed, little-endian
    kTagInt32 = 4,        // 4 bytes, signed, little-endian
    kTagString = 6,       // a length byte, then Windows-1251 text
    kTagFalse = 8,        // no payload
    kTagTrue = 9,         // no payload
    kTagLongString = 12,  // a 4-byte length, then Windows-1251 text
    kTagWideString = 18,  // a 4-byte length in UTF-16 code units, then UTF-16LE text
    kTagUtf8String = 20,  // a 4-byte length in bytes, then UTF-8 text
};

// The fields in file order: the format tag, the header string, kHeaderIntegerCount integers, the integer list (its
// highest index H, then H + 1 integers), kDisplayStringCount display strings (the unit's title, its source mod, its
// author, the package's author, the unit's version, the comment), kExtraStringCount strings and kExtraIntegerCount
// integers, the card sets (a count, then per set its name, the information card and the small card), the model, the
// textures (a count, then per texture its faction and its bytes), the model's and the skeleton's names, the flag, and
// the three line lists: the model entry, the unit entry and the unit's name lines.
inline constexpr int kHeaderIntegerCount = 5;
inline constexpr int kDisplayStringCount = 6;
inline constexpr int kExtraStringCount = 4;
inline constexpr int kExtraIntegerCount = 5;

// The header string, the header integers and the integer list.
void SkipHeader(PackageReader& reader);
// The display strings, from the unit's title to the comment.
void SkipDisplayStrings(PackageReader& reader);
// The extra strings and the extra integers.
void SkipExtras(PackageReader& reader);

}  // namespace morvex
