#pragma once
// The one door through which the core's fixed texts reach the interface language. The core has no Qt: each program
// sets the translator at start-up (the window program from its Qt translations, `morvex` from the same files read by
// its own reader); with none set, a text stays as it is written, in Russian.

#include <initializer_list>
#include <string>

// Marks a text of a texts home for the translation files; the text itself is left as it stands. The translation
// update reads this as Qt's QT_TRANSLATE_NOOP, so the first argument is the text's context.
#define MORVEX_TEXT(context, text) text
// Marks a Russian text that is never translated: it is written into a mod's files or read from a package, so its bytes
// must be the same in every interface language.
#define MORVEX_FIXED_TEXT(text) text

namespace morvex {

// Every text marked in the core has this context.
inline constexpr char kCoreTextContext[] = "morvex";

// Takes a context and a UTF-8 source text; returns the translation in UTF-8, or the source text when it has none.
using Translator = std::string (*)(const char* context, const char* utf8);

void SetTranslator(Translator translator);

// The UTF-8 text in the interface language, still UTF-8.
std::string Translate(const char* utf8);
// The same with each %s replaced by the next value, in order; a %s that a value holds itself stays as it is.
std::string Translate(const char* utf8, std::initializer_list<std::string> values);

}  // namespace morvex
