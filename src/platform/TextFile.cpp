#include "platform/TextFile.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/InPlaceAppend.h"
#include "platform/Messages.h"
#include "platform/NativeFile.h"
#include "platform/ReplacingFile.h"
#include "platform/SystemError.h"

namespace morvex {

namespace {

constexpr std::size_t kReadBlock = 64 * 1024;
constexpr std::size_t kWriteBlock = 64 * 1024;
constexpr char kEndOfText = 0x1A;

std::unique_ptr<NativeFile> OpenOrThrow(const std::string& path, NativeFile::Open open) {
    int error = 0;
    auto file = NativeFile::OpenFile(path, open, NativeFile::Share::DenyWrite, &error);
    if (!file) throw EInOutError(error);
    return file;
}

// The whole file, read for a writer that keeps its bytes. The buffer grows no larger than the file says it is.
std::string ReadAllOrThrow(const std::string& path) {
    const auto file = OpenOrThrow(path, NativeFile::Open::ReadExisting);
    const std::uint64_t size = file->Size();
    std::string bytes;
    if (size > bytes.max_size()) throw EInOutError(syserr::kNotEnoughMemory);
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        std::size_t done = 0;
        int error = 0;
        if (!file->Read(bytes.data() + filled, bytes.size() - filled, &done, &error)) throw EInOutError(error);
        if (done == 0) break;
        filled += done;
    }
    bytes.resize(filled);
    return bytes;
}

// Whether any of the eight bytes of word is the byte b: the word with b's bytes taken out has a zero byte exactly then.
constexpr std::uint64_t HasByte(std::uint64_t word, unsigned char b) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const std::uint64_t zeroWhereB = word ^ (kOnes * b);
    return (zeroWhereB - kOnes) & ~zeroWhereB & kHighs;
}

// The first byte from begin on that ends a line or the text (LF, CR, the end-of-text mark), or end: eight bytes at a
// time up to the word that holds one, as a line runs to tens of bytes and a unit list to megabytes.
const char* FindLineStop(const char* begin, const char* end) {
    const char* p = begin;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        if (HasByte(word, '\n') | HasByte(word, '\r') | HasByte(word, kEndOfText)) break;
    }
    while (p < end && *p != '\n' && *p != '\r' && *p != kEndOfText) ++p;
    return p;
}

}  // namespace

TextFileReader::TextFileReader(const std::string& path) : file_(OpenOrThrow(path, NativeFile::Open::ReadExisting)) {}

TextFileReader::~TextFileReader() = default;

bool TextFileReader::FillBuffer() {
    if (ended_) return false;
    buffer_.resize(kReadBlock);
    std::size_t done = 0;
    int error = 0;
    if (!file_->Read(buffer_.data(), buffer_.size(), &done, &error)) throw EInOutError(error);
    buffer_.resize(done);
    position_ = 0;
    if (done == 0) ended_ = true;
    return done > 0;
}

int TextFileReader::PeekByte() {
    if (position_ >= buffer_.size() && !FillBuffer()) return -1;
    const char c = buffer_[position_];
    if (c == kEndOfText) {
        ended_ = true;
        buffer_.clear();
        position_ = 0;
        return -1;
    }
    return static_cast<unsigned char>(c);
}

bool TextFileReader::Eof() {
    return PeekByte() < 0;
}

std::string TextFileReader::ReadLine() {
    return Windows1251ToUtf8(ReadRawLine());
}

std::string TextFileReader::ReadRawLine() {
    std::string line;
    ReadRawLine(line);
    return line;
}

void TextFileReader::ReadRawLine(std::string& line) {
    line.clear();
    for (;;) {
        if (position_ >= buffer_.size() && !FillBuffer()) return;
        // The bytes up to the next one that needs a decision go into the line at once.
        const char* const begin = buffer_.data() + position_;
        const char* const end = buffer_.data() + buffer_.size();
        const char* const stop = FindLineStop(begin, end);
        line.append(begin, stop);
        position_ += static_cast<std::size_t>(stop - begin);
        if (stop == end) continue;
        const int c = PeekByte();
        if (c < 0) return;
        ++position_;
        if (c == '\n') return;
        // CR LF ends the line; a CR on its own is dropped.
        if (PeekByte() == '\n') {
            ++position_;
            return;
        }
    }
}

TextFileWriter::TextFileWriter(const std::string& path, Mode mode) : path_(path), mode_(mode) {
    switch (mode) {
        case Mode::Create:
            file_ = OpenOrThrow(path, NativeFile::Open::CreateOrEmpty);
            break;
        case Mode::Append:
            file_ = OpenOrThrow(path, NativeFile::Open::AppendExisting);
            break;
        case Mode::AppendInPlace:
            pending_ = ReadAllOrThrow(path);
            kept_ = pending_.size();
            break;
        case Mode::Replace:
            break;
    }
}

bool TextFileWriter::Replaces() const {
    return mode_ == Mode::Replace;
}

// Modes that write nothing before Close.
bool TextFileWriter::HoldsAll() const {
    return mode_ == Mode::Replace || mode_ == Mode::AppendInPlace;
}

TextFileWriter::~TextFileWriter() {
    // An append that did not reach Close, because an error ended its caller, must not tear the file.
    if (closed_ || mode_ == Mode::AppendInPlace) return;
    try {
        Close();
    } catch (const Exception&) {
        // A writer dropped by an error elsewhere must not throw again; its file is closed all the same.
    }
}

void TextFileWriter::WriteLine(std::string_view line) {
    if (const std::optional<std::string> lacking = FirstCharacterOutsideWindows1251(line)) {
        throw Exception(messages::CharacterOutsideCodePage(path_, *lacking));
    }
    WriteRawLine(Utf8ToWindows1251(line));
}

void TextFileWriter::WriteRawLine(std::string_view line) {
    pending_.append(line);
    pending_.append("\r\n");
    if (!HoldsAll() && pending_.size() >= kWriteBlock) Flush();
}

void TextFileWriter::Flush() {
    int error = 0;
    const bool written = file_->Write(pending_.data(), pending_.size(), &error);
    pending_.clear();
    if (!written) throw EInOutError(error);
}

// Opened only now, when every line is known and none was refused: until then the file is not touched.
void TextFileWriter::AppendHeldLines() {
    if (const std::optional<InPlaceAppendFailure> failure =
            AppendInPlace(path_, std::string_view(pending_).substr(kept_))) {
        throw EInOutError(failure->error);
    }
}

void TextFileWriter::Close() {
    if (closed_) return;
    closed_ = true;
    if (Replaces()) {
        if (const int error = ReplacingFile::Replace(path_, pending_)) throw EInOutError(error);
        return;
    }
    if (mode_ == Mode::AppendInPlace) {
        AppendHeldLines();
        return;
    }
    try {
        Flush();
    } catch (...) {
        file_.reset();
        throw;
    }
    int error = 0;
    const bool closed = file_->Close(&error);
    file_.reset();
    if (!closed) throw EInOutError(error);
}

}  // namespace morvex
