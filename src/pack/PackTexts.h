#pragma once
// Every fixed text of packing a unit out of a mod: what the packer cannot find, naming what and where. UTF-8 here;
// InstallText (install/InstallTexts.h) turns one into a program text with its %s filled in, in order.

namespace morvex::packtext {

// The mod's file, relative to its folder.
inline constexpr char kNoModFile[] = "Ошибка: в моде нет файла %s. Пакет не создан.";
// The unit's type, then the mod's file.
inline constexpr char kNoUnit[] = "Ошибка: юнита \"%s\" нет в %s (нет строки type с этим именем). Пакет не создан.";
inline constexpr char kNoSoldierLine[] =
    "Ошибка: в записи юнита \"%s\" в %s нет строки soldier с именем модели. Пакет не создан.";
inline constexpr char kNoDictionaryLine[] =
    "Ошибка: в записи юнита \"%s\" в %s нет строки dictionary с именем юнита. Пакет не создан.";
// The name key, then the mod's file.
inline constexpr char kNoNameLine[] = "Ошибка: нет названия юнита: в %s нет строки с ключом {%s}. Пакет не создан.";
// The model's name, then the mod's file.
inline constexpr char kNoModelEntry[] =
    "Ошибка: модели \"%s\" нет в %s (нет строки type с этим именем). Пакет не создан.";
inline constexpr char kNoModelFileLine[] =
    "Ошибка: в записи модели \"%s\" в %s нет строки model_flexi с файлом модели. Пакет не создан.";
// The model's name, then the faction.
inline constexpr char kNoTextureLine[] =
    "Ошибка: в записи модели \"%s\" нет строки texture ни для фракции \"%s\", ни общей (без фракции). Добавьте "
    "строку texture или уберите фракцию из пакета (--faction). Пакет не создан.";
// The faction asked for, the unit's type, then its owners.
inline constexpr char kNotAnOwner[] =
    "Ошибка: фракции \"%s\" нет среди владельцев юнита \"%s\" (строка ownership: %s). Укажите в --faction одну из "
    "них. Пакет не создан.";
// The model's name, then the line.
inline constexpr char kPathOutsideMod[] =
    "Ошибка: в записи модели \"%s\" путь ведёт за пределы папки мода: \"%s\". Пакет не создан.";
// What the name is (one of the fields below), then the name.
inline constexpr char kNameNotPlain[] =
    "Ошибка: %s \"%s\" не годится для имени файла или папки: в нём не может быть знаков \\, / и :, и оно не может "
    "быть \".\" или \"..\". Пакет не создан.";
inline constexpr char kFieldFaction[] = "имя фракции";
inline constexpr char kFieldDictName[] = "имя юнита в строке dictionary";
// The file that is missing, with its folder, then the model or the faction it belongs to.
inline constexpr char kNoModelFile[] = "Ошибка: нет файла модели %s (модель \"%s\"). Пакет не создан.";
inline constexpr char kNoTexture[] = "Ошибка: нет файла текстуры %s (фракция \"%s\"). Пакет не создан.";
inline constexpr char kNoCard[] = "Ошибка: нет карточки %s (фракция \"%s\"). Пакет не создан.";
// The faction, then the two files it lacks.
inline constexpr char kFactionWithoutCards[] =
    "Ошибка: у фракции \"%s\" нет карточек юнита: нет ни %s, ни %s. Пакет не создан.";
// A file whose size a package cannot hold.
inline constexpr char kFileTooLarge[] = "Ошибка: файл %s больше 2 ГБ, в пакет он не войдёт. Пакет не создан.";

// What the package does not carry: the line, a further model file, a sprite file.
inline constexpr char kNotCarriedLine[] = "строка \"%s\" (установка её не пишет)";
inline constexpr char kNotCarriedModelFile[] = "ещё один файл модели %s (пакет несёт только первый)";
inline constexpr char kNotCarriedSprite[] = "файл спрайта %s";

// The package's file.
inline constexpr char kOutputIsModFile[] =
    "Ошибка: пакет %s нельзя записать поверх файла мода, из которого он собирается. Пакет не создан.";

}  // namespace morvex::packtext
