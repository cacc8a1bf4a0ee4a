#pragma once
// Targa images: the unit cards inside packages are stored this way. Reads uncompressed (type 2) and run-length
// (type 10) true-colour images of 24 or 32 bits, writes uncompressed ones.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "imaging/Bitmap.h"
#include "imaging/ChunkReader.h"
#include "platform/Errors.h"
#include "platform/Stream.h"

namespace morvex {

class ETGAException : public Exception {
public:
    using Exception::Exception;
};

// The pixel rows of a bitmap in the order a file stores them: bottom-up files start at the last row and step back.
struct StoredRows {
    std::uint8_t* first = nullptr;
    std::ptrdiff_t step = 0;
    std::size_t rowBytes = 0;
    std::size_t count = 0;
};
StoredRows StoredRowsOf(Bitmap& image, bool topDown);

// Run-length packets of 3-byte or 4-byte pixels, filling the rows as one continuous run: a packet may go on from the
// end of one row into the next, and the part of a packet past the last row is dropped. Where the data ends early
// the rest of the rows becomes black, as if the stream went on with zero bytes.
void DecodeRLE24(ChunkReader& source, const StoredRows& rows);
void DecodeRLE32(ChunkReader& source, const StoredRows& rows);

// An uncompressed TGA image of a 24-bit or 32-bit bitmap, bottom row first; "Unsupported Bitmap format" for any
// other bitmap, before anything is written.
void WriteTGA(const Bitmap& image, WriteStream& stream);
void WriteTGAFile(const Bitmap& image, const std::string& path);

class TTGAImage : public Bitmap {
public:
    TTGAImage() = default;
    explicit TTGAImage(Bitmap image) : Bitmap(std::move(image)) {}

    // Replaces the image with the one read from the stream's current position. On failure the image is left as it
    // was. Reads ahead (see ChunkReader), so the stream's position afterwards is not defined. A stream that ends
    // inside the pixels gives an image whose missing pixels are black. A header that asks for far more pixels than the
    // rest of the stream could give is refused before anything is allocated ("TGA file too short for its image
    // (W x H)"); a stream that cannot tell its size is read to its end first.
    void LoadTGA(ReadStream& stream);
    void SaveTGA(WriteStream& stream) const { WriteTGA(*this, stream); }

    // The file is opened for reading with others allowed to read but not to write.
    void LoadFromFile(const std::string& path);
    // The file is created or emptied; a bitmap that cannot be written leaves an existing file untouched.
    void SaveToFile(const std::string& path) const { WriteTGAFile(*this, path); }

private:
    // size: the bytes from the stream's position to its end.
    void LoadTGA(ReadStream& stream, std::uint64_t size);
};

}  // namespace morvex
