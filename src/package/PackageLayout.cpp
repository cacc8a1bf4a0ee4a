/*
 * Moves a reader past the fixed runs at the front of a package by reading and discarding each
 * value; SkipHeader expects the format tag to be read already.
 */
#include "package/PackageLayout.h"

#include "package/PackageReader.h"

namespace morvex {

void SkipHeader(PackageReader& reader) {
    reader.ReadString();
    for (int i = 0; i < kHeaderIntegerCount; ++i) reader.ReadInteger();
    const std::int32_t highest = reader.ReadInteger();
    // The bound is inclusive: 2 reads three integers, -1 none.
    for (std::int32_t i = 0; i <= highest; ++i) reader.ReadInteger();
}

void SkipDisplayStrings(PackageReader& reader) {
    for (int i = 0; i < kDisplayStringCount; ++i) reader.ReadString();
}

void SkipExtras(PackageReader& reader) {
    for (int i = 0; i < kExtraStringCount; ++i) reader.ReadString();
    for (int i = 0; i < kExtraIntegerCount; ++i) reader.ReadInteger();
}

}  // namespace morvex
