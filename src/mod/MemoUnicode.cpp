#include "mod/MemoUnicode.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/InPlaceAppend.h"
#include "platform/Messages.h"
#include "platform/ReplacingFile.h"

namespace morvex {

namespace {

constexpr std::string_view kMark = "\xFF\xFE";

// The code units after the mark; an odd last byte is a code unit of its own with a zero high byte.
std::u16string CodeUnits(std::string_view bytes) {
    std::u16string units((bytes.size() + 1) / 2, u'\0');
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(units.data(), bytes.data(), bytes.size());
        return units;
    }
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

void TMemoWithUnicod::Add(std::string_view line) {
    text_.Add(Utf8ToUtf16(line));
}

void TMemoWithUnicod::Add(std::u16string_view line) {
    text_.Add(line);
}

std::string TMemoWithUnicod::LoadUnicodeFile(const std::string& fileName) {
    std::string bytes = ReadWholeFile(fileName);
    if (std::optional<std::u16string> text = UnicodeFileText(bytes)) text_.TakeText(std::move(*text));
    return bytes;
}

std::string TMemoWithUnicod::SaveUnicodeFile(const std::string& fileName) const {
    std::string bytes = UnicodeFileBytes(text_.Text());
    ReplacingFile file(fileName);
    if (file.Begin() != 0) throw EFCreateError(messages::CannotCreateFile(fileName));
    if (file.Write(bytes.data(), bytes.size()) != 0 || file.Flush() != 0) {
        throw EWriteError(messages::kStreamWriteError);
    }
    if (file.Commit() != 0) throw EFCreateError(messages::CannotCreateFile(fileName));
    return bytes;
}

std::string TMemoWithUnicod::SaveUnicodeFileOver(const std::string& fileName, std::string_view held) const {
    std::string bytes = UnicodeFileBytes(text_.Text());
    if (!bytes.starts_with(held)) return SaveUnicodeFile(fileName);
    const std::string_view added = std::string_view(bytes).substr(held.size());
    if (const std::optional<InPlaceAppendFailure> failure = AppendInPlace(fileName, added)) {
        // An append has no rename: its open takes the words the open and the rename of a temporary give.
        if (failure->step == InPlaceAppendFailure::Step::Open) {
            throw EFCreateError(messages::CannotCreateFile(fileName));
        }
        throw EWriteError(messages::kStreamWriteError);
    }
    return bytes;
}

std::optional<std::u16string> UnicodeFileText(std::string_view bytes) {
    if (!BeginsWithUnicodeMark(bytes)) return std::nullopt;
    return NormalizeLineBreaks(CodeUnits(bytes.substr(kMark.size())));
}

std::string UnicodeFileBytes(std::u16string_view text) {
    std::string bytes(kMark.size() + 2 * text.size(), '\0');
    bytes.replace(0, kMark.size(), kMark);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes.data() + kMark.size(), text.data(), 2 * text.size());
        return bytes;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[kMark.size() + 2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[kMark.size() + 2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return bytes;
}

std::optional<std::size_t> LinesOfSavedNameFile(std::string_view bytes) {
    if (!BeginsWithUnicodeMark(bytes) || bytes.size() % 2 != 0) return std::nullopt;
    const std::u16string text = CodeUnits(bytes.substr(kMark.size()));
    if (!HasOnlyCrLfLineBreaks(text) || !(text.empty() || text.ends_with(u'\n'))) return std::nullopt;
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n'));
}

}  // namespace morvex
