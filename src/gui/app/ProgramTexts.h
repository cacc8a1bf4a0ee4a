#pragma once
// The fixed texts the windows show about the program itself: its name and version, the authorship notice, the
// support site and the notices of the About box. They live here so that the status bar and the About box can never
// disagree. All of them are UTF-8 and go to the widgets through QString::fromStdString, never through the 8-bit code
// page; the marked ones pass through Translate first.

#include "platform/Translation.h"

namespace morvex {

inline constexpr char kProgramName[] = "Morvex Unit Browser";
inline constexpr char kProgramVersion[] = "0.5";
// The start of the status bar's first panel.
inline constexpr char kProgramNameAndVersion[] = "Morvex Unit Browser v0.5";
// Follows kProgramNameAndVersion in the status bar.
inline constexpr char kStatusBarNotice[] =
    MORVEX_TEXT("morvex", "  ©  Команда Morvex Units. Программа распространяется бесплатно.");
inline constexpr char kSupportSite[] = "morvex-units.example.org";
// What assistive technology calls the toolbar's About button, which shows a glyph and no hint.
inline constexpr char kAboutButtonName[] = MORVEX_TEXT("morvex", "О программе");

// About box: the version line, then the lines of its first text (what the program is for and who made it, followed
// by a last line with the support site), its warning and its notice on distribution.
inline constexpr char kAboutVersionPrefix[] = MORVEX_TEXT("morvex", "версия ");
inline constexpr const char* kAboutPurposeLines[] = {
    MORVEX_TEXT("morvex", "Программа разработана для внедрения юнитов в "),
    MORVEX_TEXT("morvex", "формате Morvex в игру Rome: Total War"),
    "",
    MORVEX_TEXT("morvex", "Разработка: команда Morvex Units."),
    MORVEX_TEXT("morvex", "Вопросы, пожелания и сообщения об ошибках"),
    MORVEX_TEXT("morvex", "присылайте через сайт поддержки:"),
};
// One line of the box to a line here.
// clang-format off
inline constexpr const char* kAboutWarningLines[] = {
    MORVEX_TEXT("morvex", "ВНИМАНИЕ! Программа распространяется"),
    MORVEX_TEXT("morvex", "бесплатно. Продажа программы, а также её"),
    MORVEX_TEXT("morvex", "включение в платные сборки и диски"),
    MORVEX_TEXT("morvex", "запрещены. Размещение на других сайтах -"),
    MORVEX_TEXT("morvex", "только со ссылкой на сайт поддержки."),
};
// clang-format on
inline constexpr char kAboutDistributionNotice[] = MORVEX_TEXT(
    "morvex",
    "Юниты в формате Morvex принадлежат их авторам. Не распространяйте чужие юниты и их части без разрешения "
    "авторов и всегда указывайте авторство.");

}  // namespace morvex
