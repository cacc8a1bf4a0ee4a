#pragma once
// Every fixed text of the install: what the status line shows, the boxes, the comment lines written into the mod
// and the backup log's header. They are UTF-8 here; InstallText turns one into a program text.

#include <initializer_list>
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

// The install journal. A failure after the first change: the failure's message, CR LF, then one of these.
inline constexpr char kModPutBack[] = "Мод возвращён в то состояние, в котором он был до установки.";
inline constexpr char kModNotPutBack[] =
    "Вернуть мод в прежнее состояние не удалось (%s). Программа предложит сделать это при следующем запуске.";
// The mod named as LastInstall::ModTitle names it; then the unit's type and the date of the install.
inline constexpr char kEarlierInstallUnfinished[] =
    "Ошибка: установка юнита \"%s\" в мод %s от %s не была завершена, и мод ещё не возвращён в прежнее состояние. "
    "Сначала верните мод: программа предлагает это при запуске. Юнит не внедрён, мод не изменён.";
inline constexpr char kAskPutBackUnfinished[] =
    "Установка юнита \"%s\" в мод %s от %s не была завершена: в моде может быть лишь часть её изменений, и игра "
    "может не запуститься.\r\rВернуть мод в то состояние, в котором он был до этой установки?";
inline constexpr char kUnfinishedPutBack[] = "Мод %s возвращён в то состояние, в котором он был до установки.";
// The main window's restore button, once an install is complete: its box's first line (where the backups are), then
// the mod, the unit and the day of the install.
inline constexpr char kAskRestoreLastInstall[] =
    "%s\r\rВернуть мод %s в то состояние, в котором он был до установки юнита \"%s\" от %s?";
// The unit, then the mod's files changed since, one a line.
inline constexpr char kAskRestoreChangedSince[] =
    "Эти файлы мода изменены после установки юнита \"%s\":\r%s\rЕсли вернуть мод, эти изменения будут потеряны. "
    "Вернуть всё равно?";
// The restore button: the journal changed while its question was open.
inline constexpr char kLastInstallChangedMeanwhile[] =
    "Ошибка: пока вопрос был открыт, другая копия программы внедрила юнит или вернула мод, и последняя установка уже "
    "не та, о которой шла речь. Ничего не изменено.";
// The journal's file and what is wrong with it.
inline constexpr char kJournalDamaged[] =
    "Ошибка: журнал установки %s повреждён (%s), вернуть мод по нему нельзя. Ничего не изменено.";
inline constexpr char kJournalLine[] = "строка %s";
inline constexpr char kJournalCut[] = "он обрывается";
inline constexpr char kJournalTooLarge[] = "он больше 4 МБ";
inline constexpr char kJournalOtherVersion[] =
    "Ошибка: журнал установки %s записан другой версией программы (%s), вернуть мод по нему нельзя. Ничего не "
    "изменено.";
// The file of the mod, then the copy in the Backup folder.
inline constexpr char kJournalCopyDamaged[] =
    "Ошибка: копия файла %s, сделанная перед установкой (%s), пропала или изменилась, вернуть мод по ней нельзя. "
    "Ничего не изменено.";
// A name with a line break in it cannot be a line of the journal.
inline constexpr char kNotJournalled[] =
    "Ошибка: \"%s\" содержит перевод строки и не может быть записано в журнал установки. Юнит не внедрён, мод не "
    "изменён.";

// One change at a time (install/ChangeLocks.h): an operation refused because another holds a lock. %s is what holds
// it, one of the notes below.
inline constexpr char kChangeBusy[] = "Ошибка: %s. Дождитесь, пока это закончится, и повторите. Ничего не изменено.";
inline constexpr char kHeldByInstall[] = "сейчас идёт другая установка в мод %s";
inline constexpr char kHeldByRestore[] = "сейчас мод %s возвращается в то состояние, в котором он был до установки";
inline constexpr char kHeldByExtraction[] = "сейчас в папку temp распаковывается пакет %s";
// The lock file, when its holder says nothing.
inline constexpr char kHeldBySomeone[] = "установку или возврат мода сейчас ведёт другая копия программы (%s занят)";
// The mod's folder.
inline constexpr char kHeldModElsewhere[] = "мод %s сейчас изменяет программа из другой папки";
// The lock, then the system's message.
inline constexpr char kCannotLock[] = "Ошибка: не удалось занять %s (%s). Ничего не изменено.";
// The files of the package chosen were replaced in the temp folder since (install/TempExtraction.h).
inline constexpr char kTempChangedSince[] =
    "Ошибка: после выбора пакета другая копия программы распаковала в папку temp другой пакет. Выберите пакет ещё "
    "раз. Юнит не внедрён, мод не изменён.";

// What a dry run of the install finds across the mod's files, each a mod the game would not start with; %s is the
// name or the line.
inline constexpr char kPreflightModelTypeInMod[] =
    "В data\\descr_model_battle.txt мода уже есть модель \"%s\" (строка type): с двумя моделями одного имени игра "
    "не запустится.";
inline constexpr char kPreflightDictionaryKeyInNames[] =
    "В data\\text\\export_units.txt мода уже есть ключ {%s}: с двумя названиями одного ключа игра не запустится.";
inline constexpr char kPreflightFactionWithoutCards[] =
    "У фракции \"%s\" нет карточек в пакете: установка возьмёт карточки с её номером, оставшиеся в папке temp от "
    "другого пакета, а если их нет, не скопирует карточки вовсе.";
inline constexpr char kPreflightSoldierWithoutComma[] =
    "В строке soldier нет запятой: установка оставит от неё только имя модели, и игра не прочтёт юнит (\"%s\").";

// Written into the mod's files: the lines that head what the install appends.
inline constexpr char kUnitListComment[] = ";;; Юнит внедрен с помощью Morvex Unit Browser";
inline constexpr char kModelEntryComment[] = ";;; Модель юнита внедрена с помощью Morvex Unit Browser";

inline constexpr char kBackupLogHeader[] = "Backup info File. Morvex Unit Browser";

}  // namespace installtext

// How a message names a mod: its name and, in brackets, its folder; the folder alone when it has no name.
std::string ModTitle(const std::string& modName, const std::string& modFolder);

// The text as a program text; the name (a program text already) takes the place of its "%s".
std::string InstallText(const char* utf8);
std::string InstallText(const char* utf8, const std::string& name);
// The names take the places of its "%s", in order.
std::string InstallText(const char* utf8, std::initializer_list<std::string> names);

}  // namespace morvex
