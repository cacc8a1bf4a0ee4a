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

}  // namespace morvex
