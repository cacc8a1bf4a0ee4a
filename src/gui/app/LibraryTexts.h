#pragma once
// The main window's texts about the package library: packages that could not be read, packages opened from outside
// the window, the list's filter and where a package is installed. UTF-8 here; LibraryText turns one into a program
// text with its %s filled in, in order.

#include <initializer_list>
#include <string>

#include "platform/Translation.h"

namespace morvex {

namespace librarytext {

// The box at the end of a scan: the heading, one line a package (its file name, then its message), at most ten of
// them and then how many more, and the next step.
inline constexpr char kUnreadableHeading[] =
    MORVEX_TEXT("morvex", "Некоторые пакеты юнитов не удалось прочитать. В списке они отмечены знаком предупреждения:");
inline constexpr char kUnreadableLine[] = "%s: %s";
inline constexpr char kUnreadableMore[] = MORVEX_TEXT("morvex", "и ещё %s");
inline constexpr char kUnreadableNextStep[] = MORVEX_TEXT(
    "morvex",
    "Пакет может быть повреждён или записан не до конца: создайте его заново или уберите из папки. Остальные "
    "пакеты показаны в списке.");
// The details of an unreadable package, in place of its comment.
inline constexpr char kUnreadableDetails[] = MORVEX_TEXT("morvex", "Пакет не удалось прочитать: %s");
inline constexpr char kNoData[] = MORVEX_TEXT("morvex", "нет данных");

// A path handed to the program or dropped on its window that is not a package file.
inline constexpr char kNotAPackage[] = MORVEX_TEXT(
    "morvex", "Файл %s не является пакетом юнита (*.morvex) или не найден. Укажите файл пакета с расширением .morvex.");

// The filter above the package list.
inline constexpr char kFilterLabel[] = MORVEX_TEXT("morvex", "Найти:");
inline constexpr char kFilterHint[] = MORVEX_TEXT("morvex", "Имя файла, название, тип юнита или фракция");

// Where the package's unit is installed, from the install history: the heading, then one line a mod (its name and
// the date of the install).
inline constexpr char kInstalledInHeading[] = MORVEX_TEXT("morvex", "Внедрён в моды:");
inline constexpr char kInstalledInLine[] = "%s (%s)";
inline constexpr char kInstalledInNowhere[] = MORVEX_TEXT("morvex", "Не внедрён ни в один мод.");
inline constexpr char kInstalledMark[] = MORVEX_TEXT("morvex", "Юнит этого пакета внедрён: %s");

}  // namespace librarytext

// The text as a program text, each %s replaced by the next of names.
std::string LibraryText(const char* utf8, std::initializer_list<std::string> names = {});

}  // namespace morvex
