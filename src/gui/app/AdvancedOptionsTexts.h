#pragma once
// The fixed texts of the install dialog's advanced options: installing the unit as a copy with a suffix. UTF-8; they
// go to the widgets through Translate and QString::fromStdString.

#include "platform/Translation.h"

namespace morvex {

inline constexpr char kAdvancedOptionsCaption[] = MORVEX_TEXT("morvex", "Продвинутые опции");
inline constexpr char kInstallAsCopy[] = MORVEX_TEXT("morvex", "Внедрить юнит как отдельную копию с суффиксом");
inline constexpr char kSuffixLabel[] = MORVEX_TEXT("morvex", "Суффикс:");
inline constexpr char kSuffixExplanation[] = MORVEX_TEXT(
    "morvex",
    "Суффикс добавляется к типу юнита, к его имени в строке dictionary (а с ним к ключам названий и к именам "
    "карточек) и к имени модели. Так юнит можно внедрить в мод, где он уже есть.");
inline constexpr char kSuffixEmpty[] = MORVEX_TEXT(
    "morvex", "Ошибка: суффикс не задан. Введите суффикс или снимите флажок, чтобы внедрить юнит как есть.");
inline constexpr char kAdvancedOptionsOk[] = MORVEX_TEXT("morvex", "ОК");
inline constexpr char kAdvancedOptionsCancel[] = MORVEX_TEXT("morvex", "Отмена");

}  // namespace morvex
