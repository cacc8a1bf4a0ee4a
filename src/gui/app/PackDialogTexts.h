#pragma once
// The pack dialog's texts: its caption and labels, the preview of what the packer found, the save dialog and the
// status line. UTF-8 here; LibraryText (gui/app/LibraryTexts.h) turns one into a program text with its %s filled in.

namespace morvex::packdialogtext {

inline constexpr char kToolbarHint[] = "Создать пакет...";
inline constexpr char kCaption[] = "Создание пакета юнита";
inline constexpr char kMod[] = "Мод:";
inline constexpr char kUnit[] = "Юнит мода:";
inline constexpr char kTitle[] = "Название:";
inline constexpr char kSourceMod[] = "Исходный мод:";
inline constexpr char kUnitAuthor[] = "Автор юнита:";
inline constexpr char kPackAuthor[] = "Автор пакета:";
inline constexpr char kUnitVersion[] = "Версия юнита:";
inline constexpr char kComment[] = "Комментарий:";
inline constexpr char kPreview[] = "Что войдёт в пакет:";
inline constexpr char kPackButton[] = "Создать пакет...";
inline constexpr char kCloseButton[] = "Закрыть";
// A unit of the list: its type, then its dictionary name.
inline constexpr char kUnitRow[] = "%s (%s)";

// The preview's lines.
inline constexpr char kPreviewUnit[] = "Юнит: %s, имя в словаре %s";
inline constexpr char kPreviewModel[] = "Модель: %s, скелет %s";
inline constexpr char kPreviewFile[] = "%s: %s байт";
inline constexpr char kPreviewFaction[] = "Фракция %s";
inline constexpr char kPreviewLines[] = "Строк: %s записи юнита, %s записи модели, %s названий";
inline constexpr char kPreviewLeftOut[] =
    "Не войдёт: другие юниты и файлы мода, строки вне записей этого юнита и модели.";

inline constexpr char kNoMods[] = "Моды не заданы: добавьте мод в настройках (кнопка \"Опции\").";
inline constexpr char kSaveCaption[] = "Сохранить пакет юнита";
inline constexpr char kSaveFilter[] = "Пакеты юнитов (*.morvex)";
inline constexpr char kPacking[] = "Идёт создание пакета, пожалуйста подождите...";
inline constexpr char kPacked[] = "Пакет создан: %s";
inline constexpr char kNotPacked[] = "Пакет не создан.";

}  // namespace morvex::packdialogtext
