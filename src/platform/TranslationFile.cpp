#include "platform/TranslationFile.h"

#include <cstdint>
#include <string_view>

#include "platform/FileStream.h"
#include "platform/FileSystem.h"

namespace morvex {

namespace {

constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
// The file's sections, and the parts of one message record.
constexpr unsigned char kMessagesSection = 0x69;
constexpr unsigned char kEndOfMessage = 1;
constexpr unsigned char kTranslation = 3;
constexpr unsigned char kSourceText = 6;
constexpr unsigned char kContext = 7;
constexpr unsigned char kComment = 8;
constexpr std::uint32_t kNullText = 0xffffffffu;

// Reads big-endian numbers and counted texts, never past the end it was given.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool AtEnd() const { return at_ == bytes_.size(); }
    bool Byte(unsigned char& value) {
        if (at_ + 1 > bytes_.size()) return false;
        value = static_cast<unsigned char>(bytes_[at_++]);
        return true;
    }
    bool Number(std::uint32_t& value) {
        if (bytes_.size() - at_ < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes_[at_++]);
        return true;
    }
    bool Text(std::uint32_t size, std::string_view& text) {
        if (size > bytes_.size() - at_) return false;
        text = bytes_.substr(at_, size);
        at_ += size;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

// The translations are UTF-16 big-endian; a lone surrogate becomes the replacement character.
bool Utf16BigEndianToUtf8(std::string_view bytes, std::string& out) {
    if (bytes.size() % 2 != 0) return false;
    const auto unit = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]) << 8 |
                                          static_cast<unsigned char>(bytes[i + 1]));
    };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t code = unit(i);
        if (code >= 0xd800 && code < 0xdc00 && i + 3 < bytes.size() && unit(i + 2) >= 0xdc00 && unit(i + 2) < 0xe000) {
            code = 0x10000 + ((code - 0xd800) << 10) + (unit(i + 2) - 0xdc00);
            i += 2;
        } else if (code >= 0xd800 && code < 0xe000) {
            code = 0xfffd;
        }
        AppendUtf8(out, code);
    }
    return true;
}

std::string Key(std::string_view context, std::string_view source) {
    std::string key(context);
    key += '\x04';
    key += source;
    return key;
}

bool ReadMessages(std::string_view section, std::unordered_map<std::string, std::string>& translations) {
    Reader reader(section);
    while (!reader.AtEnd()) {
        std::string_view context, source;
        std::string translation;
        bool translated = false;
        for (;;) {
            unsigned char tag = 0;
            if (!reader.Byte(tag)) return false;
            if (tag == kEndOfMessage) break;
            if (tag != kTranslation && tag != kSourceText && tag != kContext && tag != kComment) return false;
            std::uint32_t size = 0;
            if (!reader.Number(size)) return false;
            if (size == kNullText) continue;
            std::string_view text;
            if (!reader.Text(size, text)) return false;
            if (tag == kTranslation) {
                translation.clear();
                if (!Utf16BigEndianToUtf8(text, translation)) return false;
                translated = true;
            } else if (tag == kSourceText) {
                source = text;
            } else if (tag == kContext) {
                context = text;
            }
        }
        if (translated && !source.empty()) translations[Key(context, source)] = std::move(translation);
    }
    return true;
}

}  // namespace

bool TranslationFile::Parse(const std::string& bytes) {
    translations_.clear();
    if (bytes.size() < sizeof kMagic ||
        bytes.compare(0, sizeof kMagic, reinterpret_cast<const char*>(kMagic), sizeof kMagic) != 0)
        return false;
    Reader reader(std::string_view(bytes).substr(sizeof kMagic));
    std::unordered_map<std::string, std::string> found;
    while (!reader.AtEnd()) {
        unsigned char tag = 0;
        std::uint32_t size = 0;
        std::string_view section;
        if (!reader.Byte(tag) || !reader.Number(size) || !reader.Text(size, section)) return false;
        if (tag == kMessagesSection && !ReadMessages(section, found)) return false;
    }
    translations_ = std::move(found);
    return true;
}

bool TranslationFile::Load(const std::string& path) {
    translations_.clear();
    try {
        if (!FileExists(path)) return false;
        FileReadStream file(path);
        if (file.Size() > kMaxSize) return false;
        std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
        std::size_t read = 0;
        while (read < bytes.size()) {
            const std::size_t got = file.Read(bytes.data() + read, bytes.size() - read);
            if (got == 0) return false;
            read += got;
        }
        return Parse(bytes);
    } catch (...) {
        return false;
    }
}

const std::string* TranslationFile::Find(const std::string& context, const std::string& source) const {
    const auto found = translations_.find(Key(context, source));
    return found == translations_.end() ? nullptr : &found->second;
}

}  // namespace morvex
