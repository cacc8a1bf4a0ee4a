#include "install/MemoUnicode.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileReplaceStream.h"
#include "platform/FileStream.h"
#include "platform/Messages.h"

namespace morvex {

namespace {

constexpr std::string_view kMark = "\xFF\xFE";

// The whole file. It is held in memory at once, so the buffer is sized by what the file holds, never by a guess.
std::string ReadWholeFile(const std::string& fileName) {
    FileReadStream stream(fileName);
    const std::uint64_t size = stream.Size();
    std::string bytes;
    if (size > bytes.max_size()) throw EOutOfMemory(messages::kOutOfMemoryExpandingStream);
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t done = stream.Read(bytes.data() + filled, bytes.size() - filled);
        if (done == 0) break;
        filled += done;
    }
    bytes.resize(filled);
    return bytes;
}

// The code units after the mark; an odd last byte is a code unit of its own with a zero high byte.
std::u16string CodeUnits(std::string_view bytes) {
    std::u16string units((bytes.size() + 1) / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = 2 * i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[2 * i + 1]) : 0u;
        units[i] = static_cast<char16_t>(low | (high << 8));
    }
    return units;
}

}  // namespace

bool BeginsWithUnicodeMark(std::string_view bytes) {
    return bytes.starts_with(kMark);
}

void TMemoWithUnicod::Add(std::string_view ansiLine) {
    text_.Add(AnsiToUtf16(ansiLine));
}

void TMemoWithUnicod::Add(std::u16string_view line) {
    text_.Add(line);
}

void TMemoWithUnicod::LoadUnicodeFile(const std::string& fileName) {
    const std::string bytes = ReadWholeFile(fileName);
    if (!BeginsWithUnicodeMark(bytes)) return;
    text_.SetText(CodeUnits(std::string_view(bytes).substr(kMark.size())));
}

void TMemoWithUnicod::SaveUnicodeFile(const std::string& fileName) const {
    const std::u16string& text = text_.Text();
    std::string bytes(kMark.size() + 2 * text.size(), '\0');
    bytes.replace(0, kMark.size(), kMark);
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[kMark.size() + 2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[kMark.size() + 2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    FileReplaceStream file(fileName);
    file.WriteBuffer(bytes.data(), bytes.size());
    file.Commit();
}

}  // namespace morvex
