#pragma once
// The pack dialog's texts: its caption and labels, the preview of what the packer found, the save dialog and the
// status line. UTF-8 here; LibraryText (gui/app/LibraryTexts.h) turns one into a program text with its %s filled in.

#include "platform/Translation.h"

namespace morvex::packdialogtext {

inline constexpr char kToolbarHint[] = MORVEX_TEXT("morvex", "Создать пакет...");
inline constexpr char kCaption[] = MORVEX_TEXT("morvex", "Создание пакета юнита");
inline constexpr char kMod[] = MORVEX_TEXT("morvex", "Мод:");
inline constexpr char kUnit[] = MORVEX_TEXT("morvex", "Юнит мода:");
inline constexpr char kTitle[] = MORVEX_TEXT("morvex", "Название:");
inline constexpr char kSourceMod[] = MORVEX_TEXT("morvex", "Исходный мод:");
inline constexpr char kUnitAuthor[] = MORVEX_TEXT("morvex", "Автор юнита:");
inline constexpr char kPackAuthor[] = MORVEX_TEXT("morvex", "Автор пакета:");
inline constexpr char kUnitVersion[] = MORVEX_TEXT("morvex", "Версия юнита:");
inline constexpr char kComment[] = MORVEX_TEXT("morvex", "Комментарий:");
inline constexpr char kPreview[] = MORVEX_TEXT("morvex", "Что войдёт в пакет:");
inline constexpr char kPackButton[] = MORVEX_TEXT("morvex", "Создать пакет...");
inline constexpr char kCloseButton[] = MORVEX_TEXT("morvex", "Закрыть");
// A unit of the list: its type, then its dictionary name.
inline constexpr char kUnitRow[] = "%s (%s)";

// The preview's lines.
inline constexpr char kPreviewUnit[] = MORVEX_TEXT("morvex", "Юнит: %s, имя в словаре %s");
inline constexpr char kPreviewModel[] = MORVEX_TEXT("morvex", "Модель: %s, скелет %s");
inline constexpr char kPreviewFile[] = MORVEX_TEXT("morvex", "%s: %s байт");
inline constexpr char kPreviewFaction[] = MORVEX_TEXT("morvex", "Фракция %s");
inline constexpr char kPreviewLines[] = MORVEX_TEXT("morvex", "Строк: %s записи юнита, %s записи модели, %s названий");
inline constexpr char kPreviewLeftOut[] =
    MORVEX_TEXT("morvex", "Не войдёт: другие юниты и файлы мода, строки вне записей этого юнита и модели.");

inline constexpr char kNoMods[] =
    MORVEX_TEXT("morvex", "Моды не заданы: добавьте мод в настройках (кнопка \"Опции\").");
inline constexpr char kSaveCaption[] = MORVEX_TEXT("morvex", "Сохранить пакет юнита");
inline constexpr char kSaveFilter[] = MORVEX_TEXT("morvex", "Пакеты юнитов (*.morvex)");
inline constexpr char kPacking[] = MORVEX_TEXT("morvex", "Идёт создание пакета, пожалуйста подождите...");
inline constexpr char kPacked[] = MORVEX_TEXT("morvex", "Пакет создан: %s");
inline constexpr char kNotPacked[] = MORVEX_TEXT("morvex", "Пакет не создан.");

}  // namespace morvex::packdialogtext
