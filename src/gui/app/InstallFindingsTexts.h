#pragma once
// The install dialog's texts about the check it runs before an install: the list's caption, its summary line, what
// a finding the install refuses adds, and the lines of the files the install would change. UTF-8 here; LibraryText
// (gui/app/LibraryTexts.h) turns one into a program text with its %s filled in, in order.

#include "platform/Translation.h"

namespace morvex::findingstext {

inline constexpr char kCaption[] = MORVEX_TEXT("morvex", "Проверка мода перед внедрением:");
inline constexpr char kClear[] = MORVEX_TEXT("morvex", "Замечаний нет: юнит можно внедрить.");
inline constexpr char kWarnings[] = MORVEX_TEXT("morvex", "Юнит можно внедрить, но проверьте замечания:");
inline constexpr char kRefused[] = MORVEX_TEXT("morvex", "Внедрение будет отклонено, мод не изменится:");
// Follows a finding the install refuses or that a copy with a suffix avoids.
inline constexpr char kSeeAdvancedOptions[] =
    MORVEX_TEXT("morvex", "См. кнопку \"Продвинутые опции...\": юнит можно внедрить с суффиксом.");
inline constexpr char kFilesHeading[] =
    MORVEX_TEXT("morvex", "Файлы, которые внедрение изменит или создаст (байт до -> после):");
// The file in the mod, its size now, its size after.
inline constexpr char kFileLine[] = "%s: %s -> %s";
inline constexpr char kAbsent[] = MORVEX_TEXT("morvex", "нет");
// A folder the install makes.
inline constexpr char kNewFolder[] = MORVEX_TEXT("morvex", "новая папка %s");

}  // namespace morvex::findingstext
