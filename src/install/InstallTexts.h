#pragma once
// Every fixed text of the install: what the status line shows, the boxes, the comment lines written into the mod
// and the backup log's header. They are UTF-8 here; InstallText turns one into a program text.

#include <string>

namespace morvex {

namespace installtext {

// Status line, one for each stage from the third on.
inline constexpr char kProcessingUnitData[] = "Обработка данных юнита...";
inline constexpr char kChangingUnitList[] = "Внесение изменений в export_descr_unit.txt...";
inline constexpr char kCreatingNameDocument[] = "Создание Virtual Unicode Memory...";
inline constexpr char kReadingNameFile[] = "Анализ UNICODE: text\\export_units.txt...";
inline constexpr char kChangingNameFile[] = "Изменение UNICODE: text\\export_units.txt...";
inline constexpr char kWritingNameFile[] = "Внедрение UNICODE: text\\export_units.txt...";
inline constexpr char kCopyingFiles[] = "Копирование файлов модели и текстур...";
inline constexpr char kWritingModelEntry[] = "Внедрение модели: descr_model_battle.txt...";
inline constexpr char kFinished[] = "Внедрение завершено.";

inline constexpr char kInstalled[] = "Юнит внедрен успешно";
inline constexpr char kNoUnitType[] = "Критическая ошибка: идентификатор \"type\" отсутствует.";
// The duplicate's box: the type goes between the two parts. Its line break is a lone CR.
inline constexpr char kDuplicateBeforeType[] = "Ошибка: юнит \"";
inline constexpr char kDuplicateAfterType[] =
    "\" уже существует в этом моде. Повторная установка возможна только\r"
    "с применением суффикса. См. окно \"продвинутые опции\"";

// Names that would reach outside the folders they are put in; %s is the name.
inline constexpr char kModelNameNotPlain[] =
    "Ошибка: имя модели \"%s\" не годится для имени файла: в нём не может быть знаков \\, / и :, и оно не может "
    "быть \".\" или \"..\". Юнит не внедрён.";
inline constexpr char kDictNameNotPlain[] =
    "Ошибка: имя юнита в строке dictionary (\"%s\") не годится для имени файла: в нём не может быть знаков \\, / и "
    ":, и оно не может быть \".\" или \"..\". Юнит не внедрён.";
inline constexpr char kFactionNotPlain[] =
    "Ошибка: имя фракции \"%s\" не годится для имени папки: в нём не может быть знаков \\, / и :, и оно не может "
    "быть \".\" или \"..\". Юнит не внедрён.";

// The checks made before the mod is changed, so that an install never stops half-way for want of a file.
inline constexpr char kNoNameFile[] =
    "Ошибка: в моде нет файла export_units.txt (data\\text\\export_units.txt), куда записываются названия юнитов. "
    "Юнит не внедрён, мод не изменён.";
inline constexpr char kNameFileNotUnicode[] =
    "Ошибка: файл export_units.txt (data\\text\\export_units.txt) не в кодировке UTF-16: он не начинается с метки "
    "FF FE. Юнит не внедрён, мод не изменён.";
inline constexpr char kNoModelFile[] =
    "Ошибка: в моде нет файла descr_model_battle.txt (data\\descr_model_battle.txt), куда записываются модели. "
    "Юнит не внедрён, мод не изменён.";

// Written into the mod's files: the lines that head what the install appends.
inline constexpr char kUnitListComment[] = ";;; Юнит внедрен с помощью Morvex Unit Browser";
inline constexpr char kModelEntryComment[] = ";;; Модель юнита внедрена с помощью Morvex Unit Browser";

inline constexpr char kBackupLogHeader[] = "Backup info File. Morvex Unit Browser";

}  // namespace installtext

// The text as a program text; the name (a program text already) takes the place of its "%s".
std::string InstallText(const char* utf8);
std::string InstallText(const char* utf8, const std::string& name);

}  // namespace morvex
