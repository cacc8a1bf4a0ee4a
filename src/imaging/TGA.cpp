#include "imaging/TGA.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "imaging/ImageLimits.h"
#include "platform/FileStream.h"

namespace morvex {

namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr std::uint8_t kTopDownBit = 0x20;

enum ImageType : std::uint8_t { kNoImage = 0, kTrueColour = 2, kTrueColourRLE = 10 };

std::uint16_t Little16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint8_t* RowAt(const StoredRows& rows, std::size_t index) {
    return rows.first + static_cast<std::ptrdiff_t>(index) * rows.step;
}

// What a file that ends early leaves unset becomes black.
void ClearFrom(const StoredRows& rows, std::size_t rowIndex, std::size_t offset) {
    std::memset(RowAt(rows, rowIndex) + offset, 0, rows.rowBytes - offset);
    for (std::size_t i = rowIndex + 1; i < rows.count; ++i) std::memset(RowAt(rows, i), 0, rows.rowBytes);
}

template <int Bpp>
void FillPixels(std::uint8_t* out, const std::uint8_t* pixel, std::size_t count) {
    if constexpr (Bpp == 4) {
        std::uint32_t value;
        std::memcpy(&value, pixel, 4);
        for (std::size_t i = 0; i < count; ++i) std::memcpy(out + 4 * i, &value, 4);
    } else {
        const std::uint8_t b = pixel[0], g = pixel[1], r = pixel[2];
        for (std::size_t i = 0; i < count; ++i) {
            out[3 * i] = b;
            out[3 * i + 1] = g;
            out[3 * i + 2] = r;
        }
    }
}

template <int Bpp>
void DecodeRLE(ChunkReader& source, const StoredRows& rows) {
    if (rows.count == 0 || rows.rowBytes == 0) return;
    constexpr std::size_t kLongestPacket = 1 + 128 * Bpp;
    std::uint8_t padded[kLongestPacket];

    std::size_t rowIndex = 0;
    std::uint8_t* out = rows.first;
    std::uint8_t* rowEnd = out + rows.rowBytes;
    for (;;) {
        if (source.Available() < kLongestPacket && source.Ensure(kLongestPacket) == 0) {
            ClearFrom(rows, rowIndex, rows.rowBytes - static_cast<std::size_t>(rowEnd - out));
            return;
        }
        const std::uint8_t header = source.Data()[0];
        const bool isRun = header & 0x80;
        std::size_t count = (header & 0x7F) + 1u;
        const std::size_t length = 1 + (isRun ? 1 : count) * Bpp;
        const std::uint8_t* packet;
        if (source.Available() >= length) {
            packet = source.Data();
            source.Consume(length);
        } else {
            source.ReadPadded(padded, length);
            packet = padded;
        }
        const std::uint8_t* data = packet + 1;

        while (count > 0) {
            const std::size_t room = static_cast<std::size_t>(rowEnd - out) / Bpp;
            const std::size_t n = std::min(count, room);
            if (isRun) {
                FillPixels<Bpp>(out, data, n);
            } else {
                std::memcpy(out, data, n * Bpp);
                data += n * Bpp;
            }
            out += n * Bpp;
            count -= n;
            if (out == rowEnd) {
                if (++rowIndex == rows.count) return;
                out = RowAt(rows, rowIndex);
                rowEnd = out + rows.rowBytes;
            }
        }
    }
}

void ReadRows(ChunkReader& source, const StoredRows& rows) {
    for (std::size_t i = 0; i < rows.count; ++i) {
        const std::size_t got = source.ReadInto(RowAt(rows, i), rows.rowBytes);
        if (got < rows.rowBytes) {
            ClearFrom(rows, i, got);
            return;
        }
    }
}

}  // namespace

StoredRows StoredRowsOf(Bitmap& image, bool topDown) {
    StoredRows rows;
    rows.rowBytes = image.RowBytes();
    rows.count = static_cast<std::size_t>(image.Height());
    if (image.Empty()) return rows;
    const auto step = static_cast<std::ptrdiff_t>(rows.rowBytes);
    rows.first = topDown ? image.ScanLine(0) : image.ScanLine(image.Height() - 1);
    rows.step = topDown ? step : -step;
    return rows;
}

void DecodeRLE24(ChunkReader& source, const StoredRows& rows) {
    DecodeRLE<3>(source, rows);
}
void DecodeRLE32(ChunkReader& source, const StoredRows& rows) {
    DecodeRLE<4>(source, rows);
}

namespace {

// A file cut inside its pixels is common among real unit cards and decodes with the missing pixels black, so a
// header is refused only when it asks for far more than its file could hold: more pixel bytes than 64 for each byte
// of the file plus 1 MiB, and, run-length, also more than 128 pixels for each packet the bytes could hold (1 +
// bytes-per-pixel each, a cut one counted whole), since a well-packed run-length file holds more than 64 times its
// size.
constexpr std::uint64_t kPixelBytesPerFileByte = 64;
constexpr std::uint64_t kPixelBytesAlwaysAllowed = std::uint64_t{1} << 20;

bool FileCouldHoldImage(std::uint8_t type, std::uint64_t fileBytes, std::uint64_t dataBytes, std::uint64_t pixels,
                        int bpp) {
    const auto size = static_cast<std::uint64_t>(bpp);
    if (pixels * size <= fileBytes * kPixelBytesPerFileByte + kPixelBytesAlwaysAllowed) return true;
    return type == kTrueColourRLE && pixels <= (dataBytes + size) / (size + 1) * 128;
}

}  // namespace

void TTGAImage::LoadTGA(ReadStream& stream) {
    if (const std::optional<std::uint64_t> size = stream.Remaining()) {
        LoadTGA(stream, *size);
        return;
    }
    // A stream that cannot tell its size is read to its end first, so that the header can be checked against what is
    // there: the buffer grows with the bytes that exist, never with what a header claims.
    const std::vector<std::uint8_t> bytes = ReadToEnd(stream);
    MemoryReadStream memory(bytes.data(), bytes.size());
    LoadTGA(memory, bytes.size());
}

void TTGAImage::LoadTGA(ReadStream& stream, std::uint64_t size) {
    ChunkReader source(stream);
    std::uint8_t header[kHeaderSize];
    source.ReadPadded(header, kHeaderSize);

    if (header[1] != 0) throw ETGAException("ColorMapped TGA unsupported");
    const std::uint8_t depth = header[16];
    if (depth != 24 && depth != 32) throw ETGAException("Unsupported TGA ImageType");
    const PixelFormat format = depth == 24 ? PixelFormat::Bgr24 : PixelFormat::Bgra32;
    const int width = Little16(header + 12);
    const int height = Little16(header + 14);
    const bool topDown = header[17] & kTopDownBit;
    source.Skip(header[0]);

    const std::uint8_t type = header[2];
    if (type == kNoImage) {
        Bitmap::operator=(Bitmap(format, 0, 0));
        return;
    }
    if (type != kTrueColour && type != kTrueColourRLE)
        throw ETGAException("Unsupported TGA ImageType " + std::to_string(type));
    // Appended piece by piece: g++ 12 for 32-bit Windows warns falsely about "(" + a temporary string.
    std::string dimensions = "(";
    dimensions += std::to_string(width) + " x " + std::to_string(height) + ")";
    if (!ImageSizeAllowed(width, height, BytesPerPixel(format)))
        throw ETGAException("TGA image too large " + dimensions);
    // A header of a few bytes can ask for hundreds of megabytes; a file that cannot come near its image is refused
    // before they are taken, so that memory stays in proportion to the file.
    const std::uint64_t dataBytes = size > kHeaderSize + header[0] ? size - kHeaderSize - header[0] : 0;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (!FileCouldHoldImage(type, size, dataBytes, pixels, BytesPerPixel(format)))
        throw ETGAException("TGA file too short for its image " + dimensions);

    Bitmap image(format, width, height);
    const StoredRows rows = StoredRowsOf(image, topDown);
    if (type == kTrueColour)
        ReadRows(source, rows);
    else if (depth == 24)
        DecodeRLE24(source, rows);
    else
        DecodeRLE32(source, rows);
    Bitmap::operator=(std::move(image));
}

void TTGAImage::LoadFromFile(const std::string& path) {
    FileReadStream stream(path);
    LoadTGA(stream, stream.Size());
}

namespace {

void CheckWritable(const Bitmap& image) {
    if (image.Format() != PixelFormat::Bgr24 && image.Format() != PixelFormat::Bgra32)
        throw ETGAException("Unsupported Bitmap format");
}

}  // namespace

void WriteTGA(const Bitmap& image, WriteStream& stream) {
    CheckWritable(image);
    std::uint8_t header[kHeaderSize] = {};
    header[2] = kTrueColour;
    header[12] = static_cast<std::uint8_t>(image.Width());
    header[13] = static_cast<std::uint8_t>(image.Width() >> 8);
    header[14] = static_cast<std::uint8_t>(image.Height());
    header[15] = static_cast<std::uint8_t>(image.Height() >> 8);
    header[16] = static_cast<std::uint8_t>(BytesPerPixel(image.Format()) * 8);

    // Rows are gathered into chunks: a file stream writes each call through to the system.
    constexpr std::size_t kChunkBytes = 64 * 1024;
    std::vector<std::uint8_t> chunk(header, header + kHeaderSize);
    chunk.reserve(std::max(kChunkBytes, image.RowBytes()));
    for (int i = image.Height() - 1; i >= 0 && image.RowBytes() > 0; --i) {
        if (chunk.size() + image.RowBytes() > chunk.capacity()) {
            stream.WriteBuffer(chunk.data(), chunk.size());
            chunk.clear();
        }
        chunk.insert(chunk.end(), image.ScanLine(i), image.ScanLine(i) + image.RowBytes());
    }
    stream.WriteBuffer(chunk.data(), chunk.size());
}

void WriteTGAFile(const Bitmap& image, const std::string& path) {
    CheckWritable(image);
    FileWriteStream stream(path, FileWriteStream::Existing::WriteOver);
    WriteTGA(image, stream);
    stream.Finish();
}

}  // namespace morvex
