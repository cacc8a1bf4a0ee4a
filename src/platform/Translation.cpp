#include "platform/Translation.h"

#include <atomic>

namespace morvex {

namespace {

// Set once at start-up and read from the install's worker thread too.
std::atomic<Translator> current{nullptr};

}  // namespace

void SetTranslator(Translator translator) {
    current.store(translator);
}

std::string Translate(const char* utf8) {
    const Translator translator = current.load();
    if (translator == nullptr) return utf8;
    return translator(kCoreTextContext, utf8);
}

std::string Translate(const char* utf8, std::initializer_list<std::string> values) {
    std::string text = Translate(utf8);
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

}  // namespace morvex
