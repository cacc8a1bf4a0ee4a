#pragma once
// Every fixed text of packing a unit out of a mod: what the packer cannot find, naming what and where. UTF-8 here;
// InstallText (install/InstallTexts.h) turns one into a program text in the interface language with its %s filled in,
// in order.

#include "platform/Translation.h"

namespace morvex::packtext {

// The mod's file, relative to its folder.
inline constexpr char kNoModFile[] = MORVEX_TEXT("morvex", "Ошибка: в моде нет файла %s. Пакет не создан.");
// The unit's type, then the mod's file.
inline constexpr char kNoUnit[] =
    MORVEX_TEXT("morvex", "Ошибка: юнита \"%s\" нет в %s (нет строки type с этим именем). Пакет не создан.");
inline constexpr char kNoSoldierLine[] =
    MORVEX_TEXT("morvex", "Ошибка: в записи юнита \"%s\" в %s нет строки soldier с именем модели. Пакет не создан.");
inline constexpr char kNoDictionaryLine[] =
    MORVEX_TEXT("morvex", "Ошибка: в записи юнита \"%s\" в %s нет строки dictionary с именем юнита. Пакет не создан.");
// The name key, then the mod's file.
inline constexpr char kNoNameLine[] =
    MORVEX_TEXT("morvex", "Ошибка: нет названия юнита: в %s нет строки с ключом {%s}. Пакет не создан.");
// The model's name, then the mod's file.
inline constexpr char kNoModelEntry[] =
    MORVEX_TEXT("morvex", "Ошибка: модели \"%s\" нет в %s (нет строки type с этим именем). Пакет не создан.");
inline constexpr char kNoModelFileLine[] = MORVEX_TEXT(
    "morvex", "Ошибка: в записи модели \"%s\" в %s нет строки model_flexi с файлом модели. Пакет не создан.");
// The model's name, then the faction.
inline constexpr char kNoTextureLine[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: в записи модели \"%s\" нет строки texture ни для фракции \"%s\", ни общей (без фракции). Добавьте "
    "строку texture или уберите фракцию из пакета (--faction). Пакет не создан.");
// The faction asked for, the unit's type, then its owners.
inline constexpr char kNotAnOwner[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: фракции \"%s\" нет среди владельцев юнита \"%s\" (строка ownership: %s). Укажите в --faction одну из "
    "них. Пакет не создан.");
// The model's name, then the line.
inline constexpr char kPathOutsideMod[] =
    MORVEX_TEXT("morvex", "Ошибка: в записи модели \"%s\" путь ведёт за пределы папки мода: \"%s\". Пакет не создан.");
// What the name is (one of the fields below), then the name.
inline constexpr char kNameNotPlain[] = MORVEX_TEXT(
    "morvex",
    "Ошибка: %s \"%s\" не годится для имени файла или папки: в нём не может быть знаков \\, / и :, и оно не может "
    "быть \".\" или \"..\". Пакет не создан.");
inline constexpr char kFieldFaction[] = MORVEX_TEXT("morvex", "имя фракции");
inline constexpr char kFieldDictName[] = MORVEX_TEXT("morvex", "имя юнита в строке dictionary");
// The file that is missing, with its folder, then the model or the faction it belongs to.
inline constexpr char kNoModelFile[] =
    MORVEX_TEXT("morvex", "Ошибка: нет файла модели %s (модель \"%s\"). Пакет не создан.");
inline constexpr char kNoTexture[] =
    MORVEX_TEXT("morvex", "Ошибка: нет файла текстуры %s (фракция \"%s\"). Пакет не создан.");
inline constexpr char kNoCard[] = MORVEX_TEXT("morvex", "Ошибка: нет карточки %s (фракция \"%s\"). Пакет не создан.");
// The faction, then the two files it lacks.
inline constexpr char kFactionWithoutCards[] =
    MORVEX_TEXT("morvex", "Ошибка: у фракции \"%s\" нет карточек юнита: нет ни %s, ни %s. Пакет не создан.");
// A file whose size a package cannot hold.
inline constexpr char kFileTooLarge[] =
    MORVEX_TEXT("morvex", "Ошибка: файл %s больше 2 ГБ, в пакет он не войдёт. Пакет не создан.");

// What the package does not carry: the line, a further model file, a sprite file.
inline constexpr char kNotCarriedLine[] = MORVEX_TEXT("morvex", "строка \"%s\" (установка её не пишет)");
inline constexpr char kNotCarriedModelFile[] =
    MORVEX_TEXT("morvex", "ещё один файл модели %s (пакет несёт только первый)");
inline constexpr char kNotCarriedSprite[] = MORVEX_TEXT("morvex", "файл спрайта %s");

// The package's file.
inline constexpr char kOutputIsModFile[] = MORVEX_TEXT(
    "morvex", "Ошибка: пакет %s нельзя записать поверх файла мода, из которого он собирается. Пакет не создан.");

}  // namespace morvex::packtext
