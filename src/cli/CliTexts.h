#pragma once
// Every fixed text of the command line itself: its help, labels, table headings and messages. They are UTF-8 here,
// in Russian, and reach the interface language through the core's translation hook like every other text; a %s takes
// the next value. What --json prints is data for scripts and stays out of here.

#include <initializer_list>
#include <string>

#include "history/InstallRecord.h"
#include "platform/Translation.h"

namespace morvex::cli {

namespace clitext {

// The program and its options before any command.
inline constexpr char kProgramDescription[] =
    MORVEX_TEXT("morvex",
                "Morvex Unit Browser в командной строке: список, просмотр, проверка и внедрение пакетов юнитов, "
                "возврат мода к виду до последнего внедрения, удаление любого внедрения из истории и упаковка "
                "юнита из мода.");
inline constexpr char kLanguageOption[] =
    MORVEX_TEXT("morvex", "Язык сообщений: ru или en (по умолчанию — язык системы)");
inline constexpr char kHelpOption[] = MORVEX_TEXT("morvex", "Показать эту справку и выйти");
inline constexpr char kVersionOption[] = MORVEX_TEXT("morvex", "Показать версию программы и выйти");
// A wrong command line: what is wrong, then the help to read.
inline constexpr char kUsageError[] = MORVEX_TEXT("morvex", "morvex: %s (см. %s)");
inline constexpr char kNoSuchCommand[] = MORVEX_TEXT("morvex", "нет команды \"%s\"");
// CLI11's findings: an argument or option's name, the words not expected, the two options given together.
inline constexpr char kCommandRequired[] = MORVEX_TEXT("morvex", "не указана команда");
inline constexpr char kArgumentRequired[] = MORVEX_TEXT("morvex", "не указан обязательный параметр %s");
inline constexpr char kUnexpectedArgument[] = MORVEX_TEXT("morvex", "лишний аргумент: %s");
inline constexpr char kUnexpectedArguments[] = MORVEX_TEXT("morvex", "лишние аргументы: %s");
inline constexpr char kExcludes[] = MORVEX_TEXT("morvex", "%s нельзя указывать вместе с %s");

// The headings of the help's parts.
inline constexpr char kHelpUsage[] = MORVEX_TEXT("morvex", "Запуск");
inline constexpr char kHelpOptions[] = MORVEX_TEXT("morvex", "ПАРАМЕТРЫ");
inline constexpr char kHelpOptionsGroup[] = MORVEX_TEXT("morvex", "Параметры");
inline constexpr char kHelpPositionals[] = MORVEX_TEXT("morvex", "Аргументы");
inline constexpr char kHelpSubcommand[] = MORVEX_TEXT("morvex", "КОМАНДА");
inline constexpr char kHelpSubcommandsGroup[] = MORVEX_TEXT("morvex", "Команды");
inline constexpr char kHelpRequired[] = MORVEX_TEXT("morvex", "ОБЯЗАТЕЛЕН");
inline constexpr char kHelpExcludes[] = MORVEX_TEXT("morvex", "Исключает");
inline constexpr char kHelpNeeds[] = MORVEX_TEXT("morvex", "Требует");

// What a typed value is, for the message that it has characters the code page lacks.
inline constexpr char kNotInCodePage[] =
    MORVEX_TEXT("morvex", "%s \"%s\" содержит символы, которых нет в кодовой странице ANSI");
inline constexpr char kWhatFolder[] = MORVEX_TEXT("morvex", "Путь к папке");
inline constexpr char kWhatPackage[] = MORVEX_TEXT("morvex", "Путь к пакету");
inline constexpr char kWhatModName[] = MORVEX_TEXT("morvex", "Имя мода");
inline constexpr char kWhatModFolder[] = MORVEX_TEXT("morvex", "Путь к папке мода");
inline constexpr char kWhatSwitchFolder[] = MORVEX_TEXT("morvex", "Путь к папке switch-мода");
inline constexpr char kWhatSuffix[] = MORVEX_TEXT("morvex", "Суффикс");
inline constexpr char kWhatUnitType[] = MORVEX_TEXT("morvex", "Тип юнита");
inline constexpr char kWhatPackageFile[] = MORVEX_TEXT("morvex", "Файл пакета");
inline constexpr char kWhatTitle[] = MORVEX_TEXT("morvex", "Название юнита");
inline constexpr char kWhatSourceMod[] = MORVEX_TEXT("morvex", "Исходный мод");
inline constexpr char kWhatUnitAuthor[] = MORVEX_TEXT("morvex", "Автор юнита");
inline constexpr char kWhatPackAuthor[] = MORVEX_TEXT("morvex", "Автор пакета");
inline constexpr char kWhatUnitVersion[] = MORVEX_TEXT("morvex", "Версия юнита");
inline constexpr char kWhatComment[] = MORVEX_TEXT("morvex", "Комментарий");
inline constexpr char kWhatFaction[] = MORVEX_TEXT("morvex", "Фракция");

// Shared by the commands.
inline constexpr char kPackageArgument[] = MORVEX_TEXT("morvex", "Пакет .morvex");
inline constexpr char kUnitLabel[] = MORVEX_TEXT("morvex", "Юнит:");
inline constexpr char kSourceModLabel[] = MORVEX_TEXT("morvex", "Исходный мод:");
inline constexpr char kModelLabel[] = MORVEX_TEXT("morvex", "Модель:");
inline constexpr char kFactionsLabel[] = MORVEX_TEXT("morvex", "Фракции:");

// list
inline constexpr char kListDescription[] =
    MORVEX_TEXT("morvex", "Список пакетов папки, как в главном окне: файл, версия упаковщика, юнит, фракции");
inline constexpr char kListFolderArgument[] = MORVEX_TEXT("morvex", "Папка с пакетами .morvex");
inline constexpr char kListJson[] = MORVEX_TEXT("morvex", "Вывести список в JSON");
inline constexpr char kFileColumn[] = MORVEX_TEXT("morvex", "Файл");
inline constexpr char kPackerVersionColumn[] = MORVEX_TEXT("morvex", "Версия упаковщика");
inline constexpr char kUnitColumn[] = MORVEX_TEXT("morvex", "Юнит");
inline constexpr char kFactionsColumn[] = MORVEX_TEXT("morvex", "Фракции");
inline constexpr char kNoSuchFolder[] = MORVEX_TEXT("morvex", "Нет такой папки: %s");
inline constexpr char kCannotEnterFolder[] = MORVEX_TEXT("morvex", "Не удаётся перейти в папку %s");
inline constexpr char kNoPackages[] = MORVEX_TEXT("morvex", "Нет пакетов в %s");

// show
inline constexpr char kShowDescription[] =
    MORVEX_TEXT("morvex", "Показать пакет, как в окне подробностей: подписи, фракции, текстовые блоки");
inline constexpr char kShowJson[] = MORVEX_TEXT("morvex", "Вывести подробности в JSON");
inline constexpr char kShowExtract[] = MORVEX_TEXT(
    "morvex", "Также записать в эту папку файлы, которые пишет окно подробностей (карточки, модель, текстуры)");
inline constexpr char kUnitAuthorLabel[] = MORVEX_TEXT("morvex", "Автор юнита:");
inline constexpr char kPackAuthorLabel[] = MORVEX_TEXT("morvex", "Автор пакета:");
inline constexpr char kUnitVersionLabel[] = MORVEX_TEXT("morvex", "Версия юнита:");
inline constexpr char kCommentLabel[] = MORVEX_TEXT("morvex", "Комментарий:");
inline constexpr char kSkeletonLabel[] = MORVEX_TEXT("morvex", "Скелет:");
inline constexpr char kModelEntryBlock[] = MORVEX_TEXT("morvex", "Запись модели:");
inline constexpr char kUnitEntryBlock[] = MORVEX_TEXT("morvex", "Запись юнита:");
inline constexpr char kUnitNamesBlock[] = MORVEX_TEXT("morvex", "Названия юнита:");
inline constexpr char kFilesExtracted[] = MORVEX_TEXT("morvex", "Файлы извлечены в %s");

// check
inline constexpr char kCheckDescription[] =
    MORVEX_TEXT("morvex", "Проверить внедрение, не выполняя его: проверки внедрения, файлы мода, что изменится");
inline constexpr char kCheckJson[] = MORVEX_TEXT("morvex", "Вывести находки и файлы в JSON");
inline constexpr char kSizeAbsent[] = MORVEX_TEXT("morvex", "нет");
inline constexpr char kModLine[] = MORVEX_TEXT("morvex", "Мод: %s");
inline constexpr char kNothingFound[] = MORVEX_TEXT("morvex", "Ничего не найдено.");
inline constexpr char kFound[] = MORVEX_TEXT("morvex", "Найдено:");
inline constexpr char kInstallWouldNotRun[] =
    MORVEX_TEXT("morvex", "Внедрение не запустилось бы и ничего бы не изменило.");
inline constexpr char kFilesItWouldChange[] =
    MORVEX_TEXT("morvex", "Файлы, которые внедрение изменит или создаст (байт до -> после):");
inline constexpr char kFoldersItWouldMake[] = MORVEX_TEXT("morvex", "Папки, которые оно создаст:");
inline constexpr char kInstallWouldGoThrough[] = MORVEX_TEXT("morvex", "Внедрение пройдёт.");
inline constexpr char kInstallWouldGoThroughButSee[] = MORVEX_TEXT("morvex", "Внедрение пройдёт, но см. выше.");

// install, and the mod the commands work on
inline constexpr char kInstallDescription[] = MORVEX_TEXT(
    "morvex", "Внедрить юнит из пакета в мод, как это делает окно внедрения, с теми же резервными копиями и журналом");
inline constexpr char kModOption[] = MORVEX_TEXT("morvex", "Папка, в которой лежит мод");
inline constexpr char kModNameOption[] = MORVEX_TEXT("morvex", "Мод из options.ini, по его имени");
inline constexpr char kSwitchFolderOption[] =
    MORVEX_TEXT("morvex", "Пути в записи модели начинаются с этой папки switch-мода (по умолчанию — имя папки мода)");
inline constexpr char kRelativeOption[] =
    MORVEX_TEXT("morvex", "Пути в записи модели начинаются от собственной папки мода");
inline constexpr char kSuffixOption[] = MORVEX_TEXT(
    "morvex",
    "Внедрить юнит как отдельную копию: S добавляется к его типу, имени в словаре (dictionary) и имени модели");
inline constexpr char kNoModNamed[] = MORVEX_TEXT("morvex", "Нет мода с именем \"%s\" в %s");
inline constexpr char kGiveTheMod[] = MORVEX_TEXT("morvex", "укажите мод: --mod FOLDER или --mod-name NAME");
inline constexpr char kNoSuchModFolder[] = MORVEX_TEXT("morvex", "Нет такой папки мода: %s");

// restore
inline constexpr char kRestoreDescription[] =
    MORVEX_TEXT("morvex", "Вернуть мод последнего внедрения к виду до него, по журналу внедрения");
inline constexpr char kForceOption[] = MORVEX_TEXT("morvex", "Вернуть, даже если файлы мода с тех пор изменены");
// The last change the journal remembers, as the sentences below name it: the unit, the mod, the date.
inline constexpr char kJournalInstall[] = MORVEX_TEXT("morvex", "внедрения \"%s\" в %s от %s");
inline constexpr char kJournalUninstall[] = MORVEX_TEXT("morvex", "удаления \"%s\" из %s от %s");
inline constexpr char kNothingToRestore[] = MORVEX_TEXT("morvex", "Нечего возвращать: в %s нет журнала внедрения");
inline constexpr char kChangedSinceInstall[] = MORVEX_TEXT("morvex", "Эти файлы мода изменены после %s:");
inline constexpr char kNothingRestored[] =
    MORVEX_TEXT("morvex", "Ничего не возвращено. С --force мод всё равно будет возвращён, и эти изменения пропадут.");
inline constexpr char kChangedAndPutBack[] = MORVEX_TEXT("morvex", "Изменены после внедрения и всё равно возвращены:");
// The change, then the number of files.
inline constexpr char kPutBackAfterUnfinished[] =
    MORVEX_TEXT("morvex", "Возвращено после незаконченного %s, файлов: %s.");
inline constexpr char kPutBackAsBefore[] = MORVEX_TEXT("morvex", "Возвращено к виду до %s, файлов: %s.");
inline constexpr char kUnfinishedLeftModHalfChanged[] =
    MORVEX_TEXT("morvex",
                "После незаконченного %s мод остался изменённым наполовину: \"morvex restore\" вернёт его к "
                "прежнему виду.");

// history
inline constexpr char kHistoryDescription[] =
    MORVEX_TEXT("morvex", "Список внедрений, которые помнит история, новые первыми, с их номерами");
inline constexpr char kHistoryModOption[] = MORVEX_TEXT("morvex", "Только внедрения в эту папку мода");
inline constexpr char kHistoryModNameOption[] = MORVEX_TEXT("morvex", "Только внедрения в этот мод из options.ini");
inline constexpr char kHistoryJson[] = MORVEX_TEXT("morvex", "Вывести JSON для скриптов");
inline constexpr char kPruneOption[] =
    MORVEX_TEXT("morvex", "Сначала удалить записи удалённых или возвращённых внедрений вместе с их копиями");
inline constexpr char kIdColumn[] = MORVEX_TEXT("morvex", "№");
inline constexpr char kDateColumn[] = MORVEX_TEXT("morvex", "Дата");
inline constexpr char kTitleColumn[] = MORVEX_TEXT("morvex", "Имя юнита");
inline constexpr char kPackageColumn[] = MORVEX_TEXT("morvex", "Пакет");
inline constexpr char kModColumn[] = MORVEX_TEXT("morvex", "Мод");
inline constexpr char kFolderColumn[] = MORVEX_TEXT("morvex", "Папка");
inline constexpr char kStateColumn[] = MORVEX_TEXT("morvex", "Состояние");
// A record's state as the table and the messages show it; --json gives the history file's own word.
inline constexpr char kStateInstalled[] = MORVEX_TEXT("morvex", "внедрено");
inline constexpr char kStateUninstalled[] = MORVEX_TEXT("morvex", "удалено");
inline constexpr char kStatePutBack[] = MORVEX_TEXT("morvex", "возвращено");
inline constexpr char kRecordsRemoved[] =
    MORVEX_TEXT("morvex", "Удалено записей (внедрения удалены или возвращены): %s.");
// The number of records, the history file, its size with the copies.
inline constexpr char kHistorySummary[] = MORVEX_TEXT("morvex", "Записей: %s в %s, вместе с копиями %s байт.");

// uninstall
inline constexpr char kUninstallDescription[] =
    MORVEX_TEXT("morvex", "Убрать одно внедрение истории из его мода, сохранив внедрения до и после него");
inline constexpr char kIdArgument[] =
    MORVEX_TEXT("morvex", "Номер внедрения, как его показывает morvex history (0007 или 7)");
inline constexpr char kNotAnId[] = MORVEX_TEXT("morvex", "\"%s\" — не номер внедрения");
// One install of the history, as the sentences below name it: its id, the unit, the mod, the date.
inline constexpr char kHistoryInstall[] = MORVEX_TEXT("morvex", "%s юнита \"%s\" в %s от %s");
inline constexpr char kNoInstallWithId[] =
    MORVEX_TEXT("morvex", "В истории нет внедрения %s (список внедрений — morvex history). Ничего не изменено.");
// The install, then its state.
inline constexpr char kAlreadyInState[] = MORVEX_TEXT("morvex", "Внедрение %s уже %s. Ничего не изменено.");
inline constexpr char kCannotTakeOut[] = MORVEX_TEXT("morvex", "Внедрение %s нельзя убрать; ничего не изменено:");
inline constexpr char kUninstallLaterFirst[] =
    MORVEX_TEXT("morvex", "Сначала удалите более поздние внедрения, изменившие эти файлы.");
inline constexpr char kUninstalled[] = MORVEX_TEXT("morvex", "Удалено внедрение %s.");

// pack
inline constexpr char kPackDescription[] =
    MORVEX_TEXT("morvex", "Сделать пакет из юнита мода: его записи, строки названий, модель, текстуры и карточки");
inline constexpr char kUnitOption[] =
    MORVEX_TEXT("morvex", "Тип юнита, как его называет строка type (регистр букв не важен)");
inline constexpr char kOutputOption[] = MORVEX_TEXT("morvex", "Файл пакета, который нужно записать");
inline constexpr char kTitleOption[] =
    MORVEX_TEXT("morvex", "Название юнита (по умолчанию — его имя в export_units.txt)");
inline constexpr char kUnitAuthorOption[] = MORVEX_TEXT("morvex", "Кто сделал юнит");
inline constexpr char kPackAuthorOption[] = MORVEX_TEXT("morvex", "Кто собрал пакет");
inline constexpr char kUnitVersionOption[] = MORVEX_TEXT("morvex", "Версия юнита (любой текст)");
inline constexpr char kCommentOption[] = MORVEX_TEXT("morvex", "Комментарий к пакету");
inline constexpr char kSourceModOption[] =
    MORVEX_TEXT("morvex", "Мод, из которого взят юнит (по умолчанию — имя мода)");
inline constexpr char kFactionOption[] = MORVEX_TEXT(
    "morvex", "Упаковать только эту фракцию из владельцев юнита (его строка ownership); можно указать несколько раз");
inline constexpr char kPackJson[] = MORVEX_TEXT("morvex", "Вывести собранное в JSON");
inline constexpr char kPackageLabel[] = MORVEX_TEXT("morvex", "Пакет:");
inline constexpr char kModelFileLabel[] = MORVEX_TEXT("morvex", "Файл модели:");
inline constexpr char kLinesLabel[] = MORVEX_TEXT("morvex", "Строки:");
// The model's name and its skeleton's.
inline constexpr char kModelAndSkeleton[] = MORVEX_TEXT("morvex", "%s, скелет %s");
inline constexpr char kModelFileAndSize[] = MORVEX_TEXT("morvex", "%s (%s байт)");
// Lines of the unit entry, the model entry and the names.
inline constexpr char kLineCounts[] =
    MORVEX_TEXT("morvex", "в записи юнита: %s, в записи модели: %s, строк названий: %s");
inline constexpr char kNotCarried[] = MORVEX_TEXT("morvex", "не перенесено: %s");

}  // namespace clitext

// The text in the interface language, each %s replaced by the next value; UTF-8 like every program text.
std::string CliText(const char* utf8, std::initializer_list<std::string> values = {});
// A record's state in the interface language.
std::string RecordStateText(RecordState state);

}  // namespace morvex::cli
