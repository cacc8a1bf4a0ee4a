#pragma once
// Every fixed text of the install: what the status line shows, the boxes, the comment lines written into the mod
// and the backup log's header. They are UTF-8 here; InstallText turns one into a program text.

#include <initializer_list>
#include <string>

namespace morvex {

namespace installtext {

// Status line, one for each stage of the install as it goes.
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

// A name of the unit that the install cannot use as it is: which name (one of the fields below), the name, and why
// (one of the reasons below).
inline constexpr char kNameRefused[] = "Ошибка: %s \"%s\" не годится: %s. Юнит не внедрён, мод не изменён.";
inline constexpr char kFieldUnitType[] = "тип юнита в строке type";
inline constexpr char kFieldModelName[] = "имя модели";
inline constexpr char kFieldSkeletonName[] = "имя скелета";
inline constexpr char kFieldDictName[] = "имя юнита в строке dictionary";
inline constexpr char kFieldFaction[] = "имя фракции";
inline constexpr char kFieldSwitchModFolder[] = "имя папки свитч-мода";
inline constexpr char kNameEmpty[] = "оно пустое";
// %s is the character's code.
inline constexpr char kNameHasControlCharacter[] = "в нём есть управляющий знак с кодом %s";
inline constexpr char kNameNotPlain[] = "в нём не может быть знаков \\, / и :, и оно не может быть \".\" или \"..\"";
inline constexpr char kNameHasForbiddenCharacter[] = "в имени файла не может быть знаков * ? \" < > |";
inline constexpr char kNameReserved[] =
    "имя файла или папки не может кончаться точкой или пробелом и не может быть именем устройства (CON, PRN, AUX, "
    "NUL, COM1–COM9, LPT1–LPT9)";
// %s is the file or folder name it would make.
inline constexpr char kPathTooLong[] =
    "Ошибка: путь \"%s\" длиннее %s знаков, такой файл система не создаст. Юнит не внедрён, мод не изменён.";
inline constexpr char kNameTooLong[] = "имя \"%s\", которое из него получится, длиннее 255 знаков";

// The checks made before the mod is changed, so that an install never stops half-way for want of a file.
inline constexpr char kNoNameFile[] =
    "Ошибка: в моде нет файла export_units.txt (data\\text\\export_units.txt), куда записываются названия юнитов. "
    "Юнит не внедрён, мод не изменён.";
inline constexpr char kNameFileNotUnicode[] =
    "Ошибка: файл export_units.txt (data\\text\\export_units.txt) не в кодировке UTF-16: он не начинается с метки "
    "FF FE. Юнит не внедрён, мод не изменён.";
// The kinds of the mod's files (install/ModFileKinds.h). A file's full path, then why it is not a file (one of the
// kinds below).
inline constexpr char kModFileNotAFile[] =
    "Ошибка: %s — не обычный файл: %s. Поставьте на его место обычный файл или уберите его. Юнит не внедрён, мод "
    "не изменён.";
inline constexpr char kKindFolder[] = "это папка";
inline constexpr char kKindDeadLink[] = "это ссылка, которая никуда не ведёт";
inline constexpr char kKindLinkLoop[] = "это ссылка, которая ведёт по кругу";
inline constexpr char kKindSystemFile[] = "это особый файл системы (канал или устройство)";
inline constexpr char kModFolderIsAFile[] =
    "Ошибка: %s — файл, а на его месте должна быть папка. Переименуйте или уберите этот файл. Юнит не внедрён, мод "
    "не изменён.";
inline constexpr char kNoUnitList[] =
    "Ошибка: в моде нет файла %s, куда записываются юниты. Проверьте, что выбрана папка мода. Юнит не внедрён, мод "
    "не изменён.";
inline constexpr char kModFileTooLarge[] =
    "Ошибка: файл %s больше 256 МБ, такого файла у игры не бывает. Проверьте его. Юнит не внедрён, мод не изменён.";
inline constexpr char kModFileUtf16[] =
    "Ошибка: файл %s сохранён в UTF-16, а игра читает его как 8-битный текст. Сохраните его в кодировке "
    "Windows-1251. Юнит не внедрён, мод не изменён.";
inline constexpr char kNoModelFile[] =
    "Ошибка: в моде нет файла descr_model_battle.txt (data\\descr_model_battle.txt), куда записываются модели. "
    "Юнит не внедрён, мод не изменён.";
// The mod's file, relative to its folder, then the system's message.
inline constexpr char kModFileNotWritable[] =
    "Ошибка: файл мода %s нельзя изменить (%s): он защищён от записи. Юнит не внедрён, мод не изменён.";
// The mod's folder, relative to the mod's, or the program's Backup folder, then the system's message.
inline constexpr char kModFolderNotWritable[] =
    "Ошибка: в папке мода %s нельзя создавать и заменять файлы (%s). Юнит не внедрён, мод не изменён.";
inline constexpr char kFolderNotWritable[] =
    "Ошибка: в папку %s нельзя записать копии и журнал установки (%s). Юнит не внедрён, мод не изменён.";

// The install journal. A failure after the first change: the failure's message, CR LF, then one of these.
inline constexpr char kModPutBack[] = "Мод возвращён в то состояние, в котором он был до установки.";
inline constexpr char kModNotPutBack[] =
    "Вернуть мод в прежнее состояние не удалось (%s). Программа предложит сделать это при следующем запуске.";
// The mod named as LastInstall::ModTitle names it; then the unit's type and the date of the install.
inline constexpr char kEarlierInstallUnfinished[] =
    "Ошибка: установка юнита \"%s\" в мод %s от %s не была завершена, и мод ещё не возвращён в прежнее состояние. "
    "Сначала верните мод: программа предлагает это при запуске. Юнит не внедрён, мод не изменён.";
// The same when the unfinished work was the uninstall of an install.
inline constexpr char kEarlierUninstallUnfinished[] =
    "Ошибка: снятие установки юнита \"%s\" из мода %s от %s не было завершено, и мод ещё не возвращён в прежнее "
    "состояние. Сначала верните мод: программа предлагает это при запуске. Юнит не внедрён, мод не изменён.";
// The mod named as LastInstall::ModTitle names it, then the other program folder: a copy of the program unpacked
// there left the mod half-changed.
inline constexpr char kOtherFolderUnfinished[] =
    "Ошибка: в мод %s не завершена установка или удаление юнита копией программы из папки %s, и мод ещё не "
    "возвращён в прежнее состояние. Сначала верните мод там: запустите программу из той папки или "
    "\"morvex restore\" в ней. Ничего не изменено.";
inline constexpr char kAskPutBackUnfinished[] =
    "Установка юнита \"%s\" в мод %s от %s не была завершена: в моде может быть лишь часть её изменений, и игра "
    "может не запуститься.\r\rВернуть мод в то состояние, в котором он был до этой установки?";
// The same for an uninstall that never ended: the unit, the mod and the day.
inline constexpr char kAskPutBackUnfinishedUninstall[] =
    "Снятие установки юнита \"%s\" из мода %s от %s не было завершено: в моде может быть лишь часть его изменений, и "
    "игра может не запуститься.\r\rВернуть мод в то состояние, в котором он был до снятия (юнит останется в моде)?";
inline constexpr char kUnfinishedUninstallPutBack[] =
    "Мод %s возвращён в то состояние, в котором он был до снятия установки.";
inline constexpr char kUnfinishedPutBack[] = "Мод %s возвращён в то состояние, в котором он был до установки.";
// The main window's restore button, once an install is complete: its box's first line (where the backups are), then
// the mod, the unit and the day of the install.
inline constexpr char kAskRestoreLastInstall[] =
    "%s\r\rВернуть мод %s в то состояние, в котором он был до установки юнита \"%s\" от %s?";
// The restore button's box when there is no journal: the last install was put back already, or an older version of
// the program made it.
inline constexpr char kNothingToRestore[] =
    "Вернуть мод автоматически нечего: последняя установка уже отменена, или её сделала прежняя версия программы, "
    "не писавшая журнал.";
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
// An unfinished install's put-back that would overwrite a change made since: the file, then the copy of what it held
// before the install. Nothing is put back.
inline constexpr char kChangedSinceUnfinished[] =
    "Ошибка: файл %s изменён после прерванной установки, и добавленный ею текст в нём не найден. Ничего не "
    "возвращено, чтобы не потерять это изменение. Проверьте файл (его копия до установки: %s); чтобы вернуть "
    "прежние файлы всё равно, запустите \"morvex restore --force\".";
// What a put-back could not remove: a temporary beside the file (its path), or an empty folder the install made; then
// the system's reason.
inline constexpr char kLeftoverNotRemoved[] = "Не удалось удалить временный файл рядом с %s (%s).";
inline constexpr char kFolderNotRemoved[] = "Не удалось удалить пустую папку %s, созданную установкой (%s).";
// After the failure of a restore or a put-back that had begun: the journal stays, and running it again finishes.
inline constexpr char kRestoreLeftHalfDone[] =
    "Мод возвращён не полностью; журнал установки сохранён. Устраните причину и снова запустите "
    "\"morvex restore\" (или восстановление в программе): повторный запуск закончит работу.";
inline constexpr char kJournalCopyDamaged[] =
    "Ошибка: копия файла %s, сделанная перед установкой (%s), пропала или изменилась, вернуть мод по ней нельзя. "
    "Ничего не изменено.";
// A value the journal cannot keep as it is (a line break in a name, a place outside the mod): the install checks its
// names first, so this stops only what they let through, before the mod changes.
inline constexpr char kNotJournalled[] =
    "Ошибка: \"%s\" не может быть записано в журнал установки. Юнит не внедрён, мод не изменён.";

// The install history (install/InstallRecord.h) and the uninstall of one install (install/Uninstall.h).
// The record's file, then the line.
inline constexpr char kRecordDamaged[] =
    "Ошибка: запись истории установок %s повреждена (строка %s), снять установку по ней нельзя. Ничего не изменено.";
// The id the user gave.
inline constexpr char kNoSuchRecord[] = "Ошибка: в истории нет установки %s. Ничего не изменено.";
// The id, then its state ("снята", "отменена").
inline constexpr char kRecordNotInstalled[] = "Ошибка: установка %s уже %s. Ничего не изменено.";
inline constexpr char kStateUninstalled[] = "снята";
inline constexpr char kStatePutBack[] = "отменена";
// The unit, the mod, then the conflicts, one a line ("file: why").
inline constexpr char kUninstallConflicts[] =
    "Снять установку юнита \"%s\" из мода %s нельзя, ничего не изменено:\r%s\rСначала снимите более поздние установки, "
    "изменившие эти файлы.";
inline constexpr char kConflictMissing[] = "%s: файла нет";
inline constexpr char kConflictBlockChanged[] = "%s: добавленный установкой текст с тех пор изменён";
inline constexpr char kConflictLinesChanged[] = "%s: добавленные установкой строки названий с тех пор изменены";
inline constexpr char kConflictChanged[] = "%s: файл изменён после установки";
// The file, then the later install's id.
inline constexpr char kConflictLaterInstall[] = "%s: его заменила более поздняя установка %s";
// The data file of the record that is not what the record says.
inline constexpr char kRecordCopyDamaged[] =
    "Ошибка: файл истории установок %s пропал или изменился, снять установку по нему нельзя. Ничего не изменено.";
// The unit, the mod and the date of the unfinished install, or of the unfinished uninstall.
inline constexpr char kUninstallAfterUnfinished[] =
    "Ошибка: установка юнита \"%s\" в мод %s от %s не была завершена, и мод ещё не возвращён в прежнее состояние. "
    "Сначала верните мод: программа предлагает это при запуске. Ничего не изменено.";
inline constexpr char kUninstallAfterUnfinishedUninstall[] =
    "Ошибка: снятие установки юнита \"%s\" из мода %s от %s не было завершено, и мод ещё не возвращён в прежнее "
    "состояние. Сначала верните мод: программа предлагает это при запуске. Ничего не изменено.";
inline constexpr char kHeldByUninstall[] = "сейчас из мода %s снимается установка юнита";
// After a failure during an uninstall: the failure's message, CR LF, then one of these.
inline constexpr char kUninstallPutBack[] = "Мод возвращён в то состояние, в котором он был до снятия установки.";
// The unit and the mod.
inline constexpr char kUninstalled[] = "Установка юнита \"%s\" снята из мода %s.";
// morvex check: the unit's type is installed into this mod by an earlier install of the history; its id and date.
inline constexpr char kPreflightInstalledBefore[] =
    "Юнит \"%s\" уже внедрён в этот мод установкой %s от %s (morvex history): снимите её, прежде чем ставить юнит "
    "снова.";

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
