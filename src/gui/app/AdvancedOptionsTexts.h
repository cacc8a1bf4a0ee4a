#pragma once
// The fixed texts of the install dialog's advanced options: installing the unit as a copy with a suffix. UTF-8; they
// go to the widgets through QString::fromUtf8.

namespace morvex {

inline constexpr char kAdvancedOptionsCaption[] = "Продвинутые опции";
inline constexpr char kInstallAsCopy[] = "Внедрить юнит как отдельную копию с суффиксом";
inline constexpr char kSuffixLabel[] = "Суффикс:";
inline constexpr char kSuffixExplanation[] =
    "Суффикс добавляется к типу юнита, к его имени в строке dictionary (а с ним к ключам названий и к именам "
    "карточек) и к имени модели. Так юнит можно внедрить в мод, где он уже есть.";
inline constexpr char kSuffixEmpty[] =
    "Ошибка: суффикс не задан. Введите суффикс или снимите флажок, чтобы внедрить юнит как есть.";
inline constexpr char kAdvancedOptionsOk[] = "ОК";
inline constexpr char kAdvancedOptionsCancel[] = "Отмена";

}  // namespace morvex
