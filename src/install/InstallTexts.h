#pragma once
// Every fixed text of the install: what the status line shows, the boxes, the comment lines written into the mod
// and the backup log's header. They are UTF-8 here, in Russian; InstallText turns one into a program text in the
// interface language. What the install writes into a mod or the Backup folder is marked as fixed and goes through
// FixedText: a mod's bytes never depend on the language.

#include <initializer_list>
#include <string>

#include "platform/Translation.h"

namespace morvex {

namespace installtext {

// Status line, one for each stage of the install as it goes.
inline constexpr char kProcessingUnitData[] = MORVEX_TEXT("morvex", "Обработка данных юнита...");
inline constexpr char kChangingUnitList[] = MORVEX_TEXT("morvex", "Внесение изменений в export_descr_unit.txt...");
inline constexpr char kCreatingNameDocument[] = MORVEX_TEXT("morvex", "Создание Virtual Unicode Memory...");
inline constexpr char kReadingNameFile[] = MORVEX_TEXT("morvex", "Анализ UNICODE: text\\export_units.txt...");
inline constexpr char kChangingNameFile[] = MORVEX_TEXT("morvex", "Изменение UNICODE: text\\export_units.txt...");
inline constexpr char kWritingNameFile[] = MORVEX_TEXT("morvex", "Внедрение UNICODE: text\\export_units.txt...");
inline constexpr char kCopyingFiles[] = MORVEX_TEXT("morvex", "Копирование файлов модели и текстур...");
inline constexpr char kWritingModelEntry[] = MORVEX_TEXT("morvex", "Внедрение модели: descr_model_battle.txt...");
inline constexpr char kFinished[] = MORVEX_TEXT("morvex", "Внедрение завершено.");

inline constexpr char kInstalled[] = MORVEX_TEXT("morvex", "Юнит внедрен успешно");
inline constexpr char kNoUnitType[] = MORVEX_TEXT("morvex", "Критическая ошибка: идентификатор \"type\" отсутствует.");
// A character that the 8-bit mod file cannot hold: the field, the character, then the file.
inline constexpr char kCharacterOutsideCodePage[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: в поле \"%s\" есть символ \"%s\", которого нет в кодировке Windows-1251 файла %s. Мод не изменён: "
    "замените символ в пакете и повторите установку.");
inline constexpr char kUnitEntryField[] = MORVEX_TEXT("morvex", "Запись юнита");
inline constexpr char kModelEntryField[] = MORVEX_TEXT("morvex", "Запись модели");
inline constexpr char kModelNameField[] = MORVEX_TEXT("morvex", "Имя модели");
inline constexpr char kSkeletonNameField[] = MORVEX_TEXT("morvex", "Имя скелета");
inline constexpr char kSwitchModFolderField[] = MORVEX_TEXT("morvex", "Папка мода");
// The duplicate's box: the type goes between the two parts. Its line break is a lone CR.
inline constexpr char kDuplicateBeforeType[] = MORVEX_TEXT("morvex", "Ошибка: юнит \"");
inline constexpr char kDuplicateAfterType[] =
    MORVEX_TEXT("morvex",
                "\" уже существует в этом моде. Повторная установка возможна только\r"
                "с применением суффикса. См. окно \"продвинутые опции\"");

// The command line's box for the same: the type.
inline constexpr char kDuplicateTypeCommandLine[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: юнит \"%s\" уже существует в этом моде. Повторная установка возможна только как копия с суффиксом: "
    "повторите команду с --suffix _2. Юнит не внедрён, мод не изменён.");
// Names another thing of the mod has already: the name, then the way out (one of the two below).
inline constexpr char kModelNameInMod[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: в data\\descr_model_battle.txt мода уже есть модель \"%s\" (строка type): с двумя моделями одного "
    "имени игра не запустится. %s Юнит не внедрён, мод не изменён.");
inline constexpr char kDictionaryNameInMod[] =
    MORVEX_TEXT("morvex",
                "Ошибка: в data\\export_descr_unit.txt мода у другого юнита уже есть имя \"%s\" (строка dictionary): "
                "карточки и названия этого юнита легли бы на тот юнит. %s Юнит не внедрён, мод не изменён.");
inline constexpr char kSuffixWayOutWindow[] =
    MORVEX_TEXT("morvex", "Чтобы внедрить юнит как отдельную копию, задайте суффикс в окне \"Продвинутые опции...\".");
inline constexpr char kSuffixWayOutCommandLine[] =
    MORVEX_TEXT("morvex", "Чтобы внедрить юнит как отдельную копию, повторите команду с --suffix _2.");
// The suffix the user gave.
inline constexpr char kSuffixRefused[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: суффикс \"%s\" не годится: в нём могут быть только латинские буквы, цифры и знаки _ и -. Юнит не "
    "внедрён, мод не изменён.");

// A name of the unit that the install cannot use as it is: which name (one of the fields below), the name, and why
// (one of the reasons below).
inline constexpr char kNameRefused[] =
    MORVEX_TEXT("morvex", "Ошибка: %s \"%s\" не годится: %s. Юнит не внедрён, мод не изменён.");
inline constexpr char kFieldUnitType[] = MORVEX_TEXT("morvex", "тип юнита в строке type");
inline constexpr char kFieldModelName[] = MORVEX_TEXT("morvex", "имя модели");
inline constexpr char kFieldSkeletonName[] = MORVEX_TEXT("morvex", "имя скелета");
inline constexpr char kFieldDictName[] = MORVEX_TEXT("morvex", "имя юнита в строке dictionary");
inline constexpr char kFieldFaction[] = MORVEX_TEXT("morvex", "имя фракции");
inline constexpr char kFieldSwitchModFolder[] = MORVEX_TEXT("morvex", "имя папки свитч-мода");
inline constexpr char kNameEmpty[] = MORVEX_TEXT("morvex", "оно пустое");
// %s is the character's code.
inline constexpr char kNameHasControlCharacter[] = MORVEX_TEXT("morvex", "в нём есть управляющий знак с кодом %s");
inline constexpr char kNameNotPlain[] =
    MORVEX_TEXT("morvex", "в нём не может быть знаков \\, / и :, и оно не может быть \".\" или \"..\"");
inline constexpr char kNameHasForbiddenCharacter[] =
    MORVEX_TEXT("morvex", "в имени файла не может быть знаков * ? \" < > |");
inline constexpr char kNameReserved[] = MORVEX_TEXT(
    "morvex",
    "имя файла или папки не может кончаться точкой или пробелом и не может быть именем устройства (CON, PRN, AUX, "
    "NUL, COM1–COM9, LPT1–LPT9)");
// %s is the file or folder name it would make.
inline constexpr char kPathTooLong[] = MORVEX_TEXT(
    "morvex", "Ошибка: путь \"%s\" длиннее %s знаков, такой файл система не создаст. Юнит не внедрён, мод не изменён.");
inline constexpr char kNameTooLong[] =
    MORVEX_TEXT("morvex", "имя \"%s\", которое из него получится, длиннее 255 знаков");

// The checks made before the mod is changed, so that an install never stops half-way for want of a file.
inline constexpr char kNoNameFile[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: в моде нет файла export_units.txt (data\\text\\export_units.txt), куда записываются названия юнитов. "
    "Юнит не внедрён, мод не изменён.");
inline constexpr char kNameFileNotUnicode[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: файл export_units.txt (data\\text\\export_units.txt) не в кодировке UTF-16: он не начинается с метки "
    "FF FE. Юнит не внедрён, мод не изменён.");
// The kinds of the mod's files (install/ModFileKinds.h). A file's full path, then why it is not a file (one of the
// kinds below).
inline constexpr char kModFileNotAFile[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: %s — не обычный файл: %s. Поставьте на его место обычный файл или уберите его. Юнит не внедрён, мод "
    "не изменён.");
inline constexpr char kKindFolder[] = MORVEX_TEXT("morvex", "это папка");
inline constexpr char kKindDeadLink[] = MORVEX_TEXT("morvex", "это ссылка, которая никуда не ведёт");
inline constexpr char kKindLinkLoop[] = MORVEX_TEXT("morvex", "это ссылка, которая ведёт по кругу");
inline constexpr char kKindSystemFile[] = MORVEX_TEXT("morvex", "это особый файл системы (канал или устройство)");
inline constexpr char kModFolderIsAFile[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: %s — файл, а на его месте должна быть папка. Переименуйте или уберите этот файл. Юнит не внедрён, мод "
    "не изменён.");
inline constexpr char kNoUnitList[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: в моде нет файла %s, куда записываются юниты. Проверьте, что выбрана папка мода. Юнит не внедрён, мод "
    "не изменён.");
inline constexpr char kModFileTooLarge[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: файл %s больше 256 МБ, такого файла у игры не бывает. Проверьте его. Юнит не внедрён, мод не изменён.");
inline constexpr char kModFileUtf16[] =
    MORVEX_TEXT("morvex",
                "Ошибка: файл %s сохранён в UTF-16, а игра читает его как 8-битный текст. Сохраните его в кодировке "
                "Windows-1251. Юнит не внедрён, мод не изменён.");
inline constexpr char kNoModelFile[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: в моде нет файла descr_model_battle.txt (data\\descr_model_battle.txt), куда записываются модели. "
    "Юнит не внедрён, мод не изменён.");
// The mod's file, relative to its folder, then the system's message.
inline constexpr char kModFileNotWritable[] = MORVEX_TEXT(
    "morvex", "Ошибка: файл мода %s нельзя изменить (%s): он защищён от записи. Юнит не внедрён, мод не изменён.");
// The mod's folder, relative to the mod's, or the program's Backup folder, then the system's message.
inline constexpr char kModFolderNotWritable[] = MORVEX_TEXT(
    "morvex", "Ошибка: в папке мода %s нельзя создавать и заменять файлы (%s). Юнит не внедрён, мод не изменён.");
inline constexpr char kFolderNotWritable[] = MORVEX_TEXT(
    "morvex", "Ошибка: в папку %s нельзя записать копии и журнал установки (%s). Юнит не внедрён, мод не изменён.");

// A write the system failed (a full disk, a file held by the game or an editor): the file or folder, then the
// system's message.
inline constexpr char kFileNotWritten[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: не удалось записать файл %s (%s). Освободите место на диске или закройте программу, которая держит "
    "этот файл (игру, редактор), и повторите.");
inline constexpr char kFolderWriteFailed[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: не удалось записать файлы в папку %s (%s). Освободите место на диске или закройте программу, которая "
    "держит эти файлы (игру, редактор), и повторите.");
// The install journal. A failure after the first change: the failure's message, CR LF, then one of these.
inline constexpr char kModPutBack[] =
    MORVEX_TEXT("morvex", "Мод возвращён в то состояние, в котором он был до установки.");
inline constexpr char kModNotPutBack[] = MORVEX_TEXT(
    "morvex",
    "Вернуть мод в прежнее состояние не удалось (%s). Программа предложит сделать это при следующем запуске.");
// The mod named as LastInstall::ModTitle names it; then the unit's type and the date of the install.
inline constexpr char kEarlierInstallUnfinished[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: установка юнита \"%s\" в мод %s от %s не была завершена, и мод ещё не возвращён в прежнее состояние. "
    "Сначала верните мод: программа предлагает это при запуске. Юнит не внедрён, мод не изменён.");
// The same when the unfinished work was the uninstall of an install.
inline constexpr char kEarlierUninstallUnfinished[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: снятие установки юнита \"%s\" из мода %s от %s не было завершено, и мод ещё не возвращён в прежнее "
    "состояние. Сначала верните мод: программа предлагает это при запуске. Юнит не внедрён, мод не изменён.");
// The mod named as LastInstall::ModTitle names it, then the other program folder: a copy of the program unpacked
// there left the mod half-changed.
inline constexpr char kOtherFolderUnfinished[] =
    MORVEX_TEXT("morvex",
                "Ошибка: в мод %s не завершена установка или удаление юнита копией программы из папки %s, и мод ещё не "
                "возвращён в прежнее состояние. Сначала верните мод там: запустите программу из той папки или "
                "\"morvex restore\" в ней. Ничего не изменено.");
inline constexpr char kAskPutBackUnfinished[] = MORVEX_TEXT(
    "morvex",
    "Установка юнита \"%s\" в мод %s от %s не была завершена: в моде может быть лишь часть её изменений, и игра "
    "может не запуститься.\r\rВернуть мод в то состояние, в котором он был до этой установки?");
// The same for an uninstall that never ended: the unit, the mod and the day.
inline constexpr char kAskPutBackUnfinishedUninstall[] = MORVEX_TEXT(
    "morvex",
    "Снятие установки юнита \"%s\" из мода %s от %s не было завершено: в моде может быть лишь часть его изменений, и "
    "игра может не запуститься.\r\rВернуть мод в то состояние, в котором он был до снятия (юнит останется в моде)?");
inline constexpr char kUnfinishedUninstallPutBack[] =
    MORVEX_TEXT("morvex", "Мод %s возвращён в то состояние, в котором он был до снятия установки.");
inline constexpr char kUnfinishedPutBack[] =
    MORVEX_TEXT("morvex", "Мод %s возвращён в то состояние, в котором он был до установки.");
// The main window's restore button, once an install is complete: its box's first line (where the backups are), then
// the mod, the unit and the day of the install.
inline constexpr char kAskRestoreLastInstall[] =
    MORVEX_TEXT("morvex", "%s\r\rВернуть мод %s в то состояние, в котором он был до установки юнита \"%s\" от %s?");
// The restore button's box when there is no journal: the last install was put back already, or an older version of
// the program made it.
inline constexpr char kNothingToRestore[] = MORVEX_TEXT(
    "morvex",
    "Вернуть мод автоматически нечего: последняя установка уже отменена, или её сделала прежняя версия программы, "
    "не писавшая журнал.");
// The unit, then the mod's files changed since, one a line.
inline constexpr char kAskRestoreChangedSince[] = MORVEX_TEXT(
    "morvex",
    "Эти файлы мода изменены после установки юнита \"%s\":\r%s\rЕсли вернуть мод, эти изменения будут потеряны. "
    "Вернуть всё равно?");
// The restore button: the journal changed while its question was open.
inline constexpr char kLastInstallChangedMeanwhile[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: пока вопрос был открыт, другая копия программы внедрила юнит или вернула мод, и последняя установка уже "
    "не та, о которой шла речь. Ничего не изменено.");
// The journal's file and what is wrong with it.
inline constexpr char kJournalDamaged[] = MORVEX_TEXT(
    "morvex", "Ошибка: журнал установки %s повреждён (%s), вернуть мод по нему нельзя. Ничего не изменено.");
inline constexpr char kJournalLine[] = MORVEX_TEXT("morvex", "строка %s");
inline constexpr char kJournalCut[] = MORVEX_TEXT("morvex", "он обрывается");
inline constexpr char kJournalTooLarge[] = MORVEX_TEXT("morvex", "он больше 4 МБ");
inline constexpr char kJournalOtherVersion[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: журнал установки %s записан другой версией программы (%s), вернуть мод по нему нельзя. Ничего не "
    "изменено.");
// The file of the mod, then the copy in the Backup folder.
// An unfinished install's put-back that would overwrite a change made since: the file, then the copy of what it held
// before the install. Nothing is put back.
inline constexpr char kChangedSinceUnfinished[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: файл %s изменён после прерванной установки, и добавленный ею текст в нём не найден. Ничего не "
    "возвращено, чтобы не потерять это изменение. Проверьте файл (его копия до установки: %s); чтобы вернуть "
    "прежние файлы всё равно, запустите \"morvex restore --force\".");
// What a put-back could not remove: a temporary beside the file (its path), or an empty folder the install made; then
// the system's reason.
inline constexpr char kLeftoverNotRemoved[] =
    MORVEX_TEXT("morvex", "Не удалось удалить временный файл рядом с %s (%s).");
inline constexpr char kFolderNotRemoved[] =
    MORVEX_TEXT("morvex", "Не удалось удалить пустую папку %s, созданную установкой (%s).");
// After the failure of a restore or a put-back that had begun: the journal stays, and running it again finishes.
inline constexpr char kRestoreLeftHalfDone[] =
    MORVEX_TEXT("morvex",
                "Мод возвращён не полностью; журнал установки сохранён. Устраните причину и снова запустите "
                "\"morvex restore\" (или восстановление в программе): повторный запуск закончит работу.");
inline constexpr char kJournalCopyDamaged[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: копия файла %s, сделанная перед установкой (%s), пропала или изменилась, вернуть мод по ней нельзя. "
    "Ничего не изменено.");
// A value the journal cannot keep as it is (a line break in a name, a place outside the mod): the install checks its
// names first, so this stops only what they let through, before the mod changes.
inline constexpr char kNotJournalled[] =
    MORVEX_TEXT("morvex", "Ошибка: \"%s\" не может быть записано в журнал установки. Юнит не внедрён, мод не изменён.");

// The install history (history/InstallRecord.h) and the uninstall of one install (history/Uninstall.h).
// The record's file, then the line.
inline constexpr char kRecordDamaged[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: запись истории установок %s повреждена (строка %s), снять установку по ней нельзя. Ничего не изменено.");
// The id the user gave.
inline constexpr char kNoSuchRecord[] =
    MORVEX_TEXT("morvex", "Ошибка: в истории нет установки %s. Ничего не изменено.");
// The id, then its state ("снята", "отменена").
inline constexpr char kRecordNotInstalled[] = MORVEX_TEXT("morvex", "Ошибка: установка %s уже %s. Ничего не изменено.");
inline constexpr char kStateUninstalled[] = MORVEX_TEXT("morvex", "снята");
inline constexpr char kStatePutBack[] = MORVEX_TEXT("morvex", "отменена");
// The unit, the mod, then the conflicts, one a line ("file: why").
inline constexpr char kUninstallConflicts[] = MORVEX_TEXT(
    "morvex",
    "Снять установку юнита \"%s\" из мода %s нельзя, ничего не изменено:\r%s\rСначала снимите более поздние установки, "
    "изменившие эти файлы.");
inline constexpr char kConflictMissing[] = MORVEX_TEXT("morvex", "%s: файла нет");
inline constexpr char kConflictBlockChanged[] =
    MORVEX_TEXT("morvex", "%s: добавленный установкой текст с тех пор изменён");
inline constexpr char kConflictLinesChanged[] =
    MORVEX_TEXT("morvex", "%s: добавленные установкой строки названий с тех пор изменены");
inline constexpr char kConflictChanged[] = MORVEX_TEXT("morvex", "%s: файл изменён после установки");
// The file, then the later install's id.
inline constexpr char kConflictLaterInstall[] = MORVEX_TEXT("morvex", "%s: его заменила более поздняя установка %s");
// The data file of the record that is not what the record says.
inline constexpr char kRecordCopyDamaged[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: файл истории установок %s пропал или изменился, снять установку по нему нельзя. Ничего не изменено.");
// The unit, the mod and the date of the unfinished install, or of the unfinished uninstall.
inline constexpr char kUninstallAfterUnfinished[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: установка юнита \"%s\" в мод %s от %s не была завершена, и мод ещё не возвращён в прежнее состояние. "
    "Сначала верните мод: программа предлагает это при запуске. Ничего не изменено.");
inline constexpr char kUninstallAfterUnfinishedUninstall[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: снятие установки юнита \"%s\" из мода %s от %s не было завершено, и мод ещё не возвращён в прежнее "
    "состояние. Сначала верните мод: программа предлагает это при запуске. Ничего не изменено.");
inline constexpr char kHeldByUninstall[] = MORVEX_TEXT("morvex", "сейчас из мода %s снимается установка юнита");
// After a failure during an uninstall: the failure's message, CR LF, then one of these.
inline constexpr char kUninstallPutBack[] =
    MORVEX_TEXT("morvex", "Мод возвращён в то состояние, в котором он был до снятия установки.");
// The unit and the mod.
inline constexpr char kUninstalled[] = MORVEX_TEXT("morvex", "Установка юнита \"%s\" снята из мода %s.");
// morvex check: the unit's type is installed into this mod by an earlier install of the history; its id and date.
inline constexpr char kPreflightInstalledBefore[] = MORVEX_TEXT(
    "morvex",
    "Юнит \"%s\" уже внедрён в этот мод установкой %s от %s (morvex history): снимите её, прежде чем ставить юнит "
    "снова.");

// One change at a time (install/ChangeLocks.h): an operation refused because another holds a lock. %s is what holds
// it, one of the notes below.
inline constexpr char kChangeBusy[] =
    MORVEX_TEXT("morvex", "Ошибка: %s. Дождитесь, пока это закончится, и повторите. Ничего не изменено.");
inline constexpr char kHeldByInstall[] = MORVEX_TEXT("morvex", "сейчас идёт другая установка в мод %s");
inline constexpr char kHeldByRestore[] =
    MORVEX_TEXT("morvex", "сейчас мод %s возвращается в то состояние, в котором он был до установки");
inline constexpr char kHeldByExtraction[] = MORVEX_TEXT("morvex", "сейчас в папку temp распаковывается пакет %s");
// The lock file, when its holder says nothing.
inline constexpr char kHeldBySomeone[] =
    MORVEX_TEXT("morvex", "установку или возврат мода сейчас ведёт другая копия программы (%s занят)");
// The mod's folder.
inline constexpr char kHeldModElsewhere[] = MORVEX_TEXT("morvex", "мод %s сейчас изменяет программа из другой папки");
// The lock, then the system's message.
inline constexpr char kCannotLock[] = MORVEX_TEXT("morvex", "Ошибка: не удалось занять %s (%s). Ничего не изменено.");
// The files of the package chosen were replaced in the temp folder since (install/TempExtraction.h).
inline constexpr char kTempChangedSince[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: после выбора пакета другая копия программы распаковала в папку temp другой пакет. Выберите пакет ещё "
    "раз. Юнит не внедрён, мод не изменён.");

// What a dry run of the install finds across the mod's files, each a mod the game would not start with; %s is the
// name or the line.
inline constexpr char kPreflightDictionaryKeyInNames[] = MORVEX_TEXT(
    "morvex",
    "В data\\text\\export_units.txt мода уже есть ключ {%s}: с двумя названиями одного ключа игра не запустится.");
inline constexpr char kPreflightFactionWithoutCards[] = MORVEX_TEXT(
    "morvex",
    "У фракции \"%s\" нет карточек в пакете: установка возьмёт карточки с её номером, оставшиеся в папке temp от "
    "другого пакета, а если их нет, не скопирует карточки вовсе.");
inline constexpr char kPreflightSoldierWithoutComma[] = MORVEX_TEXT(
    "morvex",
    "В строке soldier нет запятой: установка оставит от неё только имя модели, и игра не прочтёт юнит (\"%s\").");

// The folder of the mod (relative) that is a file, then the file the install would write in it.
inline constexpr char kPreflightFolderIsFile[] = MORVEX_TEXT(
    "morvex",
    "В моде на месте папки %s лежит файл, и установка не сможет записать %s. Переименуйте или уберите этот файл "
    "(сохранив его копию), затем проверьте снова.");
inline constexpr char kPreflightUnknownOwnerFaction[] = MORVEX_TEXT(
    "morvex",
    "Фракции \"%s\" из строки ownership нет в data\\descr_sm_factions.txt мода: с такой записью юнита игра не "
    "запустится. Исправьте строку ownership в записи юнита или выберите мод с этой фракцией.");
// The mod's type, the unit's type, then the way out (kSuffixWayOut...).
inline constexpr char kPreflightTypeInOtherCase[] = MORVEX_TEXT(
    "morvex",
    "Предупреждение: в data\\export_descr_unit.txt мода уже есть юнит \"%s\", который отличается от \"%s\" только "
    "регистром букв. Установка пройдёт, но игра может спутать эти юниты. Если это тот же юнит, не внедряйте его "
    "снова. %s");

// Written into the mod's files: the lines that head what the install appends.
inline constexpr char kUnitListComment[] = MORVEX_FIXED_TEXT(";;; Юнит внедрен с помощью Morvex Unit Browser");
inline constexpr char kModelEntryComment[] =
    MORVEX_FIXED_TEXT(";;; Модель юнита внедрена с помощью Morvex Unit Browser");

inline constexpr char kBackupLogHeader[] = "Backup info File. Morvex Unit Browser";

}  // namespace installtext

// How a message names a mod: its name and, in brackets, its folder; the folder alone when it has no name.
std::string ModTitle(const std::string& modName, const std::string& modFolder);

// A text written into a mod's file as a program text, the same in every interface language.
std::string FixedText(const char* utf8);

// The text in the interface language as a program text; the name (a program text already) takes the place of its "%s".
std::string InstallText(const char* utf8);
std::string InstallText(const char* utf8, const std::string& name);
// The names take the places of its "%s", in order.
std::string InstallText(const char* utf8, std::initializer_list<std::string> names);

}  // namespace morvex
