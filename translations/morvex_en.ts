<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Morvex Unit Browser</source>
        <translation>Morvex Unit Browser</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Перейти в папку библиотеки юнитов</source>
        <translation>Go to the unit library folder</translation>
    </message>
    <message>
        <source>Восстановить последний бэкап</source>
        <translation>Restore the last backup</translation>
    </message>
    <message>
        <source>Внедрить юнит</source>
        <translation>Install the unit</translation>
    </message>
    <message>
        <source>История установок: снять любую из них</source>
        <translation>Install history: uninstall any of them</translation>
    </message>
    <message>
        <source>Имя файла</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Версия упаковщика</source>
        <translation>Packer version</translation>
    </message>
    <message>
        <source>Основные данные</source>
        <translation>Main data</translation>
    </message>
    <message>
        <source>нет данных</source>
        <translation>no data</translation>
    </message>
    <message>
        <source> Версия юнита:</source>
        <translation> Unit version:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source> Автор юнита:</source>
        <translation> Unit author:</translation>
    </message>
    <message>
        <source> Исходный мод:</source>
        <translation> Source mod:</translation>
    </message>
    <message>
        <source> Автор пака:</source>
        <translation> Pack author:</translation>
    </message>
    <message>
        <source> Комментарий:</source>
        <translation> Comment:</translation>
    </message>
    <message>
        <source>Список фракций:</source>
        <translation>Factions:</translation>
    </message>
    <message>
        <source>Сертификаты:</source>
        <translation>Certificates:</translation>
    </message>
    <message>
        <source>Данные юнита</source>
        <translation>Unit entry</translation>
    </message>
    <message>
        <source>Редактирование (только для опытных пользователей и модеров):</source>
        <translation>Editing (for experienced users and modders only):</translation>
    </message>
    <message>
        <source>Данные модели</source>
        <translation>Model entry</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Опции Unit Browser</source>
        <translation>Unit Browser settings</translation>
    </message>
    <message>
        <source>Директории</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source> Папка библиотеки юнитов </source>
        <translation> Unit library folder </translation>
    </message>
    <message>
        <source> Список инсталляционных папок: </source>
        <translation> Mods to install into: </translation>
    </message>
    <message>
        <source>Название мода</source>
        <translation>Mod name</translation>
    </message>
    <message>
        <source>Папка мода</source>
        <translation>Mod folder</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Мод:</source>
        <translation>Mod:</translation>
    </message>
    <message>
        <source>Нет данных</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>&lt;&lt; Добавить</source>
        <translation>&lt;&lt; Add</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Язык интерфейса:</source>
        <translation>Interface language:</translation>
    </message>
    <message>
        <source>как в системе</source>
        <translation>system</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Форма внедрения юнита</source>
        <translation>Install the unit</translation>
    </message>
    <message>
        <source>Идет процесс внедрения юнита, пожалуйста подождите...</source>
        <translation>Installing the unit, please wait...</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>Ход внедрения</source>
        <translation>Install progress</translation>
    </message>
    <message>
        <source>Карточка юнита</source>
        <translation>Unit card</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source> Опция регистрации файлов модели </source>
        <translation> How the model&apos;s files are entered </translation>
    </message>
    <message>
        <source>Абсолютный путь</source>
        <translation>Absolute path</translation>
    </message>
    <message>
        <source>Свитч-мод папка:</source>
        <translation>Switch-mod folder:</translation>
    </message>
    <message>
        <source>Свитч-мод папка</source>
        <translation>Switch-mod folder</translation>
    </message>
    <message>
        <source>EastWind</source>
        <translation>EastWind</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Velmoria</source>
        <translation>Velmoria</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>Alexander\LOTR</source>
        <translation>Alexander\LOTR</translation>
    </message>
    <message>
        <source>Относительный путь (для оригинальной папки и не-свитч модов)</source>
        <translation>Relative path (for the original folder and non-switch mods)</translation>
    </message>
    <message>
        <source>Укажите версию RTW для внедрения юнита:</source>
        <translation>Choose the RTW version to install the unit into:</translation>
    </message>
    <message>
        <source>Мод для внедрения</source>
        <translation>Mod to install into</translation>
    </message>
    <message>
        <source>Продвинутые опции...</source>
        <translation>Advanced options...</translation>
    </message>
    <message>
        <source>Внедрить этот юнит</source>
        <translation>Install this unit</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> Параметры внедряемого юнита: </source>
        <translation> The unit being installed: </translation>
    </message>
    <message>
        <source>Поддержка фракций:</source>
        <translation>Factions:</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>История установок</source>
        <translation>Install history</translation>
    </message>
    <message>
        <source>Установки юнитов в моды, последние сверху. Снять можно любую: остальные останутся в моде.</source>
        <translation>Units installed into mods, newest first. You can uninstall any of them: the others stay in the mod.</translation>
    </message>
    <message>
        <source>Снять установку</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>morvex</name>
    <message>
        <source>  ©  Команда Morvex Units. Программа распространяется бесплатно.</source>
        <translation>  ©  The Morvex Units team. This program is free.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>версия </source>
        <translation>version </translation>
    </message>
    <message>
        <source>Программа разработана для внедрения юнитов в </source>
        <translation>This program installs units in the </translation>
    </message>
    <message>
        <source>формате Morvex в игру Rome: Total War</source>
        <translation>Morvex format into Rome: Total War</translation>
    </message>
    <message>
        <source>Разработка: команда Morvex Units.</source>
        <translation>Made by the Morvex Units team.</translation>
    </message>
    <message>
        <source>Вопросы, пожелания и сообщения об ошибках</source>
        <translation>Send questions, wishes and bug reports</translation>
    </message>
    <message>
        <source>присылайте через сайт поддержки:</source>
        <translation>through the support site:</translation>
    </message>
    <message>
        <source>ВНИМАНИЕ! Программа распространяется</source>
        <translation>NOTE! This program is free of charge.</translation>
    </message>
    <message>
        <source>бесплатно. Продажа программы, а также её</source>
        <translation>Selling it, or putting it into paid</translation>
    </message>
    <message>
        <source>включение в платные сборки и диски</source>
        <translation>bundles and discs, is forbidden.</translation>
    </message>
    <message>
        <source>запрещены. Размещение на других сайтах -</source>
        <translation>It may be hosted on other sites</translation>
    </message>
    <message>
        <source>только со ссылкой на сайт поддержки.</source>
        <translation>only with a link to the support site.</translation>
    </message>
    <message>
        <source>Юниты в формате Morvex принадлежат их авторам. Не распространяйте чужие юниты и их части без разрешения авторов и всегда указывайте авторство.</source>
        <translation>Units in the Morvex format belong to their authors. Do not share other people&apos;s units or parts of them without their authors&apos; permission, and always credit the authors.</translation>
    </message>
    <message>
        <source>Юнит не выбран.</source>
        <translation>No unit selected.</translation>
    </message>
    <message>
        <source>Моды для внедрения не заданы. Необходима настройка.</source>
        <translation>No mods to install into are set. Add one in the settings.</translation>
    </message>
    <message>
        <source>Пакет юнита не удалось прочитать полностью, внедрить его нельзя. Выберите другой пакет.</source>
        <translation>The unit package could not be read to its end, so it cannot be installed. Choose another package.</translation>
    </message>
    <message>
        <source>Идёт внедрение юнита. Программу можно будет закрыть, когда оно закончится.</source>
        <translation>A unit is being installed. You can close the program when the install has finished.</translation>
    </message>
    <message>
        <source>Сохраненные файлы находятся в папке </source>
        <translation>The saved files are in the folder </translation>
    </message>
    <message>
        <source>Папка не существует. Задайте правильный путь.</source>
        <translation>The folder does not exist. Enter a valid path.</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Юнит</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Пакет</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Мод</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Папка мода</source>
        <translation>Mod folder</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Установка не выбрана: выберите её в списке.</source>
        <translation>No install selected: choose one in the list.</translation>
    </message>
    <message>
        <source>Снять установку юнита &quot;%s&quot; из мода %s (установка %s от %s)?<byte value="xd"/><byte value="xd"/>Мод станет таким, каким его сделали бы остальные установки.</source>
        <translation>Uninstall the unit &quot;%s&quot; from the mod %s (install %s of %s)?<byte value="xd"/><byte value="xd"/>The mod will be as the other installs would have made it.</translation>
    </message>
    <message>
        <source>Ошибка: пока вопрос был открыт, другая копия программы изменила историю установок. Ничего не изменено.</source>
        <translation>Error: while the question was open, another copy of the program changed the install history. Nothing was changed.</translation>
    </message>
    <message>
        <source>внедрён</source>
        <translation>installed</translation>
    </message>
    <message>
        <source>снят</source>
        <translation>uninstalled</translation>
    </message>
    <message>
        <source>отменён</source>
        <translation>put back</translation>
    </message>
    <message>
        <source>Копирование файлов</source>
        <translation>Copying files</translation>
    </message>
    <message>
        <source>Обработка данных юнита...</source>
        <translation>Processing the unit&apos;s data...</translation>
    </message>
    <message>
        <source>Внесение изменений в export_descr_unit.txt...</source>
        <translation>Changing export_descr_unit.txt...</translation>
    </message>
    <message>
        <source>Создание Virtual Unicode Memory...</source>
        <translation>Creating the Virtual Unicode Memory...</translation>
    </message>
    <message>
        <source>Анализ UNICODE: text\export_units.txt...</source>
        <translation>Reading UNICODE: text\export_units.txt...</translation>
    </message>
    <message>
        <source>Изменение UNICODE: text\export_units.txt...</source>
        <translation>Changing UNICODE: text\export_units.txt...</translation>
    </message>
    <message>
        <source>Внедрение UNICODE: text\export_units.txt...</source>
        <translation>Writing UNICODE: text\export_units.txt...</translation>
    </message>
    <message>
        <source>Копирование файлов модели и текстур...</source>
        <translation>Copying the model and texture files...</translation>
    </message>
    <message>
        <source>Внедрение модели: descr_model_battle.txt...</source>
        <translation>Adding the model entry: descr_model_battle.txt...</translation>
    </message>
    <message>
        <source>Внедрение завершено.</source>
        <translation>Install finished.</translation>
    </message>
    <message>
        <source>Юнит внедрен успешно</source>
        <translation>The unit was installed successfully</translation>
    </message>
    <message>
        <source>Критическая ошибка: идентификатор &quot;type&quot; отсутствует.</source>
        <translation>Critical error: the &quot;type&quot; line is missing.</translation>
    </message>
    <message>
        <source>Ошибка: юнит &quot;</source>
        <translation>Error: the unit &quot;</translation>
    </message>
    <message>
        <source>&quot; уже существует в этом моде. Повторная установка возможна только<byte value="xd"/>с применением суффикса. См. окно &quot;продвинутые опции&quot;</source>
        <translation>&quot; already exists in this mod. It can be installed again only<byte value="xd"/>with a suffix. See the &quot;advanced options&quot; window</translation>
    </message>
    <message>
        <source>Ошибка: %s &quot;%s&quot; не годится: %s. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the %s &quot;%s&quot; cannot be used: %s. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>тип юнита в строке type</source>
        <translation>unit type in the type line</translation>
    </message>
    <message>
        <source>имя модели</source>
        <translation>model name</translation>
    </message>
    <message>
        <source>имя скелета</source>
        <translation>skeleton name</translation>
    </message>
    <message>
        <source>имя юнита в строке dictionary</source>
        <translation>unit name in the dictionary line</translation>
    </message>
    <message>
        <source>имя фракции</source>
        <translation>faction name</translation>
    </message>
    <message>
        <source>имя папки свитч-мода</source>
        <translation>switch-mod folder name</translation>
    </message>
    <message>
        <source>оно пустое</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>в нём есть управляющий знак с кодом %s</source>
        <translation>it holds a control character with the code %s</translation>
    </message>
    <message>
        <source>в нём не может быть знаков \, / и :, и оно не может быть &quot;.&quot; или &quot;..&quot;</source>
        <translation>it cannot hold \, / or :, and it cannot be &quot;.&quot; or &quot;..&quot;</translation>
    </message>
    <message>
        <source>в имени файла не может быть знаков * ? &quot; &lt; &gt; |</source>
        <translation>a file name cannot hold * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>имя файла или папки не может кончаться точкой или пробелом и не может быть именем устройства (CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9)</source>
        <translation>a file or folder name cannot end with a dot or a space and cannot be a device name (CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9)</translation>
    </message>
    <message>
        <source>Ошибка: путь &quot;%s&quot; длиннее %s знаков, такой файл система не создаст. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the path &quot;%s&quot; is longer than %s characters; the system cannot create such a file. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>имя &quot;%s&quot;, которое из него получится, длиннее 255 знаков</source>
        <translation>the name &quot;%s&quot; made from it is longer than 255 characters</translation>
    </message>
    <message>
        <source>Ошибка: в моде нет файла export_units.txt (data\text\export_units.txt), куда записываются названия юнитов. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the mod has no export_units.txt (data\text\export_units.txt), where the unit names go. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: файл export_units.txt (data\text\export_units.txt) не в кодировке UTF-16: он не начинается с метки FF FE. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: export_units.txt (data\text\export_units.txt) is not UTF-16: it does not start with the mark FF FE. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: в моде нет файла descr_model_battle.txt (data\descr_model_battle.txt), куда записываются модели. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the mod has no descr_model_battle.txt (data\descr_model_battle.txt), where the model entries go. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: файл мода %s нельзя изменить (%s): он защищён от записи. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the mod&apos;s file %s cannot be changed (%s): it is write-protected. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: в папке мода %s нельзя создавать и заменять файлы (%s). Юнит не внедрён, мод не изменён.</source>
        <translation>Error: files cannot be created or replaced in the mod&apos;s folder %s (%s). The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: в папку %s нельзя записать копии и журнал установки (%s). Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the backups and the install journal cannot be written into the folder %s (%s). The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Мод возвращён в то состояние, в котором он был до установки.</source>
        <translation>The mod was put back as it was before the install.</translation>
    </message>
    <message>
        <source>Вернуть мод в прежнее состояние не удалось (%s). Программа предложит сделать это при следующем запуске.</source>
        <translation>The mod could not be put back as it was (%s). The program will offer to do it the next time it starts.</translation>
    </message>
    <message>
        <source>Ошибка: установка юнита &quot;%s&quot; в мод %s от %s не была завершена, и мод ещё не возвращён в прежнее состояние. Сначала верните мод: программа предлагает это при запуске. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the install of the unit &quot;%s&quot; into the mod %s of %s did not finish, and the mod has not been put back yet. Put the mod back first: the program offers it when it starts. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: снятие установки юнита &quot;%s&quot; из мода %s от %s не было завершено, и мод ещё не возвращён в прежнее состояние. Сначала верните мод: программа предлагает это при запуске. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the uninstall of the unit &quot;%s&quot; from the mod %s of %s did not finish, and the mod has not been put back yet. Put the mod back first: the program offers it when it starts. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Установка юнита &quot;%s&quot; в мод %s от %s не была завершена: в моде может быть лишь часть её изменений, и игра может не запуститься.<byte value="xd"/><byte value="xd"/>Вернуть мод в то состояние, в котором он был до этой установки?</source>
        <translation>The install of the unit &quot;%s&quot; into the mod %s of %s did not finish: the mod may hold only part of its changes, and the game may not start.<byte value="xd"/><byte value="xd"/>Put the mod back as it was before this install?</translation>
    </message>
    <message>
        <source>Снятие установки юнита &quot;%s&quot; из мода %s от %s не было завершено: в моде может быть лишь часть его изменений, и игра может не запуститься.<byte value="xd"/><byte value="xd"/>Вернуть мод в то состояние, в котором он был до снятия (юнит останется в моде)?</source>
        <translation>The uninstall of the unit &quot;%s&quot; from the mod %s of %s did not finish: the mod may hold only part of its changes, and the game may not start.<byte value="xd"/><byte value="xd"/>Put the mod back as it was before the uninstall (the unit stays in the mod)?</translation>
    </message>
    <message>
        <source>Мод %s возвращён в то состояние, в котором он был до снятия установки.</source>
        <translation>The mod %s was put back as it was before the uninstall.</translation>
    </message>
    <message>
        <source>Мод %s возвращён в то состояние, в котором он был до установки.</source>
        <translation>The mod %s was put back as it was before the install.</translation>
    </message>
    <message>
        <source>%s<byte value="xd"/><byte value="xd"/>Вернуть мод %s в то состояние, в котором он был до установки юнита &quot;%s&quot; от %s?</source>
        <translation>%s<byte value="xd"/><byte value="xd"/>Put the mod %s back as it was before the install of the unit &quot;%s&quot; of %s?</translation>
    </message>
    <message>
        <source>Вернуть мод автоматически нечего: последняя установка уже отменена, или её сделала прежняя версия программы, не писавшая журнал.</source>
        <translation>There is nothing to put back automatically: the last install was put back already, or an older version of the program, which kept no journal, made it.</translation>
    </message>
    <message>
        <source>Эти файлы мода изменены после установки юнита &quot;%s&quot;:<byte value="xd"/>%s<byte value="xd"/>Если вернуть мод, эти изменения будут потеряны. Вернуть всё равно?</source>
        <translation>These files of the mod were changed after the install of the unit &quot;%s&quot;:<byte value="xd"/>%s<byte value="xd"/>If the mod is put back, these changes will be lost. Put it back anyway?</translation>
    </message>
    <message>
        <source>Ошибка: пока вопрос был открыт, другая копия программы внедрила юнит или вернула мод, и последняя установка уже не та, о которой шла речь. Ничего не изменено.</source>
        <translation>Error: while the question was open, another copy of the program installed a unit or put the mod back, and the last install is no longer the one asked about. Nothing was changed.</translation>
    </message>
    <message>
        <source>Ошибка: журнал установки %s повреждён (%s), вернуть мод по нему нельзя. Ничего не изменено.</source>
        <translation>Error: the install journal %s is damaged (%s); the mod cannot be put back from it. Nothing was changed.</translation>
    </message>
    <message>
        <source>строка %s</source>
        <translation>line %s</translation>
    </message>
    <message>
        <source>он обрывается</source>
        <translation>it is cut short</translation>
    </message>
    <message>
        <source>он больше 4 МБ</source>
        <translation>it is larger than 4 MB</translation>
    </message>
    <message>
        <source>Ошибка: журнал установки %s записан другой версией программы (%s), вернуть мод по нему нельзя. Ничего не изменено.</source>
        <translation>Error: the install journal %s was written by another version of the program (%s); the mod cannot be put back from it. Nothing was changed.</translation>
    </message>
    <message>
        <source>Ошибка: копия файла %s, сделанная перед установкой (%s), пропала или изменилась, вернуть мод по ней нельзя. Ничего не изменено.</source>
        <translation>Error: the copy of the file %s made before the install (%s) is missing or changed; the mod cannot be put back from it. Nothing was changed.</translation>
    </message>
    <message>
        <source>Ошибка: &quot;%s&quot; не может быть записано в журнал установки. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: &quot;%s&quot; cannot be written into the install journal. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: запись истории установок %s повреждена (строка %s), снять установку по ней нельзя. Ничего не изменено.</source>
        <translation>Error: the install history record %s is damaged (line %s); the install cannot be uninstalled from it. Nothing was changed.</translation>
    </message>
    <message>
        <source>Ошибка: в истории нет установки %s. Ничего не изменено.</source>
        <translation>Error: the history has no install %s. Nothing was changed.</translation>
    </message>
    <message>
        <source>Ошибка: установка %s уже %s. Ничего не изменено.</source>
        <translation>Error: the install %s is already %s. Nothing was changed.</translation>
    </message>
    <message>
        <source>снята</source>
        <translation>uninstalled</translation>
    </message>
    <message>
        <source>отменена</source>
        <translation>put back</translation>
    </message>
    <message>
        <source>Снять установку юнита &quot;%s&quot; из мода %s нельзя, ничего не изменено:<byte value="xd"/>%s<byte value="xd"/>Сначала снимите более поздние установки, изменившие эти файлы.</source>
        <translation>The unit &quot;%s&quot; cannot be uninstalled from the mod %s; nothing was changed:<byte value="xd"/>%s<byte value="xd"/>First uninstall the later installs that changed these files.</translation>
    </message>
    <message>
        <source>%s: файла нет</source>
        <translation>%s: the file is missing</translation>
    </message>
    <message>
        <source>%s: добавленный установкой текст с тех пор изменён</source>
        <translation>%s: the text the install added was changed since</translation>
    </message>
    <message>
        <source>%s: добавленные установкой строки названий с тех пор изменены</source>
        <translation>%s: the name lines the install added were changed since</translation>
    </message>
    <message>
        <source>%s: файл изменён после установки</source>
        <translation>%s: the file was changed after the install</translation>
    </message>
    <message>
        <source>%s: его заменила более поздняя установка %s</source>
        <translation>%s: the later install %s replaced it</translation>
    </message>
    <message>
        <source>Ошибка: файл истории установок %s пропал или изменился, снять установку по нему нельзя. Ничего не изменено.</source>
        <translation>Error: the install history file %s is missing or changed; the install cannot be uninstalled from it. Nothing was changed.</translation>
    </message>
    <message>
        <source>Ошибка: установка юнита &quot;%s&quot; в мод %s от %s не была завершена, и мод ещё не возвращён в прежнее состояние. Сначала верните мод: программа предлагает это при запуске. Ничего не изменено.</source>
        <translation>Error: the install of the unit &quot;%s&quot; into the mod %s of %s did not finish, and the mod has not been put back yet. Put the mod back first: the program offers it when it starts. Nothing was changed.</translation>
    </message>
    <message>
        <source>Ошибка: снятие установки юнита &quot;%s&quot; из мода %s от %s не было завершено, и мод ещё не возвращён в прежнее состояние. Сначала верните мод: программа предлагает это при запуске. Ничего не изменено.</source>
        <translation>Error: the uninstall of the unit &quot;%s&quot; from the mod %s of %s did not finish, and the mod has not been put back yet. Put the mod back first: the program offers it when it starts. Nothing was changed.</translation>
    </message>
    <message>
        <source>сейчас из мода %s снимается установка юнита</source>
        <translation>a unit is being uninstalled from the mod %s</translation>
    </message>
    <message>
        <source>Мод возвращён в то состояние, в котором он был до снятия установки.</source>
        <translation>The mod was put back as it was before the uninstall.</translation>
    </message>
    <message>
        <source>Установка юнита &quot;%s&quot; снята из мода %s.</source>
        <translation>The unit &quot;%s&quot; was uninstalled from the mod %s.</translation>
    </message>
    <message>
        <source>Юнит &quot;%s&quot; уже внедрён в этот мод установкой %s от %s (morvex history): снимите её, прежде чем ставить юнит снова.</source>
        <translation>The unit &quot;%s&quot; is already installed into this mod by the install %s of %s (morvex history): uninstall it before you install the unit again.</translation>
    </message>
    <message>
        <source>Ошибка: %s. Дождитесь, пока это закончится, и повторите. Ничего не изменено.</source>
        <translation>Error: %s. Wait until it has finished, and try again. Nothing was changed.</translation>
    </message>
    <message>
        <source>сейчас идёт другая установка в мод %s</source>
        <translation>another install into the mod %s is running</translation>
    </message>
    <message>
        <source>сейчас мод %s возвращается в то состояние, в котором он был до установки</source>
        <translation>the mod %s is being put back as it was before an install</translation>
    </message>
    <message>
        <source>сейчас в папку temp распаковывается пакет %s</source>
        <translation>the package %s is being unpacked into the temp folder</translation>
    </message>
    <message>
        <source>установку или возврат мода сейчас ведёт другая копия программы (%s занят)</source>
        <translation>another copy of the program is installing or putting back a mod (%s is in use)</translation>
    </message>
    <message>
        <source>мод %s сейчас изменяет программа из другой папки</source>
        <translation>a copy of the program from another folder is changing the mod %s</translation>
    </message>
    <message>
        <source>Ошибка: не удалось занять %s (%s). Ничего не изменено.</source>
        <translation>Error: %s could not be taken (%s). Nothing was changed.</translation>
    </message>
    <message>
        <source>Ошибка: после выбора пакета другая копия программы распаковала в папку temp другой пакет. Выберите пакет ещё раз. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: after the package was chosen, another copy of the program unpacked another package into the temp folder. Choose the package again. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>В data\text\export_units.txt мода уже есть ключ {%s}: с двумя названиями одного ключа игра не запустится.</source>
        <translation>The mod&apos;s data\text\export_units.txt already has the key {%s}: with two names under one key the game will not start.</translation>
    </message>
    <message>
        <source>У фракции &quot;%s&quot; нет карточек в пакете: установка возьмёт карточки с её номером, оставшиеся в папке temp от другого пакета, а если их нет, не скопирует карточки вовсе.</source>
        <translation>The faction &quot;%s&quot; has no unit cards in the package: the install will take the cards of its number left in the temp folder by another package, or copy no cards at all if there are none.</translation>
    </message>
    <message>
        <source>В строке soldier нет запятой: установка оставит от неё только имя модели, и игра не прочтёт юнит (&quot;%s&quot;).</source>
        <translation>The soldier line has no comma: the install will keep only the model name of it, and the game will not read the unit (&quot;%s&quot;).</translation>
    </message>
    <message>
        <source>Ошибка: в моде нет файла %s. Пакет не создан.</source>
        <translation>Error: the mod has no file %s. No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: юнита &quot;%s&quot; нет в %s (нет строки type с этим именем). Пакет не создан.</source>
        <translation>Error: the unit &quot;%s&quot; is not in %s (no type line with this name). No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: в записи юнита &quot;%s&quot; в %s нет строки soldier с именем модели. Пакет не создан.</source>
        <translation>Error: the entry of the unit &quot;%s&quot; in %s has no soldier line with a model name. No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: в записи юнита &quot;%s&quot; в %s нет строки dictionary с именем юнита. Пакет не создан.</source>
        <translation>Error: the entry of the unit &quot;%s&quot; in %s has no dictionary line with a unit name. No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: нет названия юнита: в %s нет строки с ключом {%s}. Пакет не создан.</source>
        <translation>Error: the unit has no name: %s has no line with the key {%s}. No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: модели &quot;%s&quot; нет в %s (нет строки type с этим именем). Пакет не создан.</source>
        <translation>Error: the model &quot;%s&quot; is not in %s (no type line with this name). No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: в записи модели &quot;%s&quot; в %s нет строки model_flexi с файлом модели. Пакет не создан.</source>
        <translation>Error: the model entry &quot;%s&quot; in %s has no model_flexi line with a model file. No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: в записи модели &quot;%s&quot; путь ведёт за пределы папки мода: &quot;%s&quot;. Пакет не создан.</source>
        <translation>Error: in the model entry &quot;%s&quot; a path leads out of the mod&apos;s folder: &quot;%s&quot;. No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: %s &quot;%s&quot; не годится для имени файла или папки: в нём не может быть знаков \, / и :, и оно не может быть &quot;.&quot; или &quot;..&quot;. Пакет не создан.</source>
        <translation>Error: the %s &quot;%s&quot; cannot be a file or folder name: it cannot hold \, / or :, and it cannot be &quot;.&quot; or &quot;..&quot;. No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: нет файла модели %s (модель &quot;%s&quot;). Пакет не создан.</source>
        <translation>Error: the model file %s is missing (model &quot;%s&quot;). No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: нет файла текстуры %s (фракция &quot;%s&quot;). Пакет не создан.</source>
        <translation>Error: the texture file %s is missing (faction &quot;%s&quot;). No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: нет карточки %s (фракция &quot;%s&quot;). Пакет не создан.</source>
        <translation>Error: the unit card %s is missing (faction &quot;%s&quot;). No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: у фракции &quot;%s&quot; нет карточек юнита: нет ни %s, ни %s. Пакет не создан.</source>
        <translation>Error: the faction &quot;%s&quot; has no unit cards: neither %s nor %s exists. No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: файл %s больше 2 ГБ, в пакет он не войдёт. Пакет не создан.</source>
        <translation>Error: the file %s is larger than 2 GB and cannot go into a package. No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: пакет %s нельзя записать поверх файла мода, из которого он собирается. Пакет не создан.</source>
        <translation>Error: the package %s cannot be written over a file of the mod it is made from. No package was made.</translation>
    </message>
    <message>
        <source>Недопустимое имя фракции в пакете: &quot;</source>
        <translation>Invalid faction name in the package: &quot;</translation>
    </message>
    <message>
        <source>Продвинутые опции</source>
        <translation>Advanced options</translation>
    </message>
    <message>
        <source>Внедрить юнит как отдельную копию с суффиксом</source>
        <translation>Install the unit as a copy of its own, with a suffix</translation>
    </message>
    <message>
        <source>Суффикс:</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ошибка: юнит &quot;%s&quot; уже существует в этом моде. Повторная установка возможна только как копия с суффиксом: повторите команду с --suffix _2. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the unit &quot;%s&quot; already exists in this mod. It can be installed again only as a copy with a suffix: repeat the command with --suffix _2. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: в data\descr_model_battle.txt мода уже есть модель &quot;%s&quot; (строка type): с двумя моделями одного имени игра не запустится. %s Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the mod&apos;s data\descr_model_battle.txt already has a model &quot;%s&quot; (its type line): with two models of one name the game will not start. %s The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: в data\export_descr_unit.txt мода у другого юнита уже есть имя &quot;%s&quot; (строка dictionary): карточки и названия этого юнита легли бы на тот юнит. %s Юнит не внедрён, мод не изменён.</source>
        <translation>Error: in the mod&apos;s data\export_descr_unit.txt another unit already has the dictionary name &quot;%s&quot;: this unit&apos;s cards and names would land on that unit. %s The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Чтобы внедрить юнит как отдельную копию, задайте суффикс в окне &quot;Продвинутые опции...&quot;.</source>
        <translation>To install the unit as a copy of its own, set a suffix in the &quot;Advanced options...&quot; window.</translation>
    </message>
    <message>
        <source>Чтобы внедрить юнит как отдельную копию, повторите команду с --suffix _2.</source>
        <translation>To install the unit as a copy of its own, repeat the command with --suffix _2.</translation>
    </message>
    <message>
        <source>Ошибка: суффикс &quot;%s&quot; не годится: в нём могут быть только латинские буквы, цифры и знаки _ и -. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the suffix &quot;%s&quot; cannot be used: it may hold only Latin letters, digits, _ and -. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>В моде на месте папки %s лежит файл, и установка не сможет записать %s. Переименуйте или уберите этот файл (сохранив его копию), затем проверьте снова.</source>
        <translation>The mod has a file where the folder %s must be, so the install could not write %s. Rename or move that file away (keep a copy of it), then check again.</translation>
    </message>
    <message>
        <source>Фракции &quot;%s&quot; из строки ownership нет в data\descr_sm_factions.txt мода: с такой записью юнита игра не запустится. Исправьте строку ownership в записи юнита или выберите мод с этой фракцией.</source>
        <translation>The faction &quot;%s&quot; of the ownership line is not in the mod&apos;s data\descr_sm_factions.txt: with such a unit entry the game will not start. Correct the ownership line of the unit entry, or choose a mod that has this faction.</translation>
    </message>
    <message>
        <source>Предупреждение: в data\export_descr_unit.txt мода уже есть юнит &quot;%s&quot;, который отличается от &quot;%s&quot; только регистром букв. Установка пройдёт, но игра может спутать эти юниты. Если это тот же юнит, не внедряйте его снова. %s</source>
        <translation>Warning: the mod&apos;s data\export_descr_unit.txt already has a unit &quot;%s&quot; that differs from &quot;%s&quot; only in letter case. The install will go through, but the game may mix the two units up. If it is the same unit, do not install it again. %s</translation>
    </message>
    <message>
        <source>Ошибка: в записи модели &quot;%s&quot; нет строки texture ни для фракции &quot;%s&quot;, ни общей (без фракции). Добавьте строку texture или уберите фракцию из пакета (--faction). Пакет не создан.</source>
        <translation>Error: the model entry &quot;%s&quot; has no texture line for the faction &quot;%s&quot; and no default one (naming no faction). Add a texture line, or leave the faction out of the package (--faction). No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: фракции &quot;%s&quot; нет среди владельцев юнита &quot;%s&quot; (строка ownership: %s). Укажите в --faction одну из них. Пакет не создан.</source>
        <translation>Error: the faction &quot;%s&quot; is not among the owners of the unit &quot;%s&quot; (ownership line: %s). Give one of them to --faction. No package was made.</translation>
    </message>
    <message>
        <source>строка &quot;%s&quot; (установка её не пишет)</source>
        <translation>the line &quot;%s&quot; (the install does not write it)</translation>
    </message>
    <message>
        <source>ещё один файл модели %s (пакет несёт только первый)</source>
        <translation>a further model file %s (a package carries only the first)</translation>
    </message>
    <message>
        <source>файл спрайта %s</source>
        <translation>the sprite file %s</translation>
    </message>
    <message>
        <source>Суффикс добавляется к типу юнита, к его имени в строке dictionary (а с ним к ключам названий и к именам карточек) и к имени модели. Так юнит можно внедрить в мод, где он уже есть.</source>
        <translation>The suffix is added to the unit&apos;s type, to its dictionary name (and so to its name keys and unit card file names) and to its model name. This way a unit can be installed into a mod that already has it.</translation>
    </message>
    <message>
        <source>Ошибка: суффикс не задан. Введите суффикс или снимите флажок, чтобы внедрить юнит как есть.</source>
        <translation>Error: no suffix is given. Enter a suffix, or clear the check box to install the unit as it is.</translation>
    </message>
    <message>
        <source>Проверка мода перед внедрением:</source>
        <translation>Check of the mod before the install:</translation>
    </message>
    <message>
        <source>Замечаний нет: юнит можно внедрить.</source>
        <translation>Nothing found: the unit can be installed.</translation>
    </message>
    <message>
        <source>Юнит можно внедрить, но проверьте замечания:</source>
        <translation>The unit can be installed, but look at these findings:</translation>
    </message>
    <message>
        <source>Внедрение будет отклонено, мод не изменится:</source>
        <translation>The install will be refused, the mod will not change:</translation>
    </message>
    <message>
        <source>См. кнопку &quot;Продвинутые опции...&quot;: юнит можно внедрить с суффиксом.</source>
        <translation>See the &quot;Advanced options...&quot; button: the unit can be installed with a suffix.</translation>
    </message>
    <message>
        <source>Файлы, которые внедрение изменит или создаст (байт до -&gt; после):</source>
        <translation>Files the install would change or create (bytes before -&gt; after):</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>новая папка %s</source>
        <translation>new folder %s</translation>
    </message>
    <message>
        <source>Некоторые пакеты юнитов не удалось прочитать. В списке они отмечены знаком предупреждения:</source>
        <translation>Some unit packages could not be read. The list marks them with a warning sign:</translation>
    </message>
    <message>
        <source>и ещё %s</source>
        <translation>and %s more</translation>
    </message>
    <message>
        <source>Пакет может быть повреждён или записан не до конца: создайте его заново или уберите из папки. Остальные пакеты показаны в списке.</source>
        <translation>A package may be damaged or not written to its end: make it again or move it out of the folder. The other packages are listed.</translation>
    </message>
    <message>
        <source>Пакет не удалось прочитать: %s</source>
        <translation>The package could not be read: %s</translation>
    </message>
    <message>
        <source>нет данных</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>Файл %s не является пакетом юнита (*.morvex) или не найден. Укажите файл пакета с расширением .morvex.</source>
        <translation>The file %s is not a unit package (*.morvex) or was not found. Choose a package file ending in .morvex.</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Имя файла, название, тип юнита или фракция</source>
        <translation>File name, title, unit type or faction</translation>
    </message>
    <message>
        <source>Внедрён в моды:</source>
        <translation>Installed into the mods:</translation>
    </message>
    <message>
        <source>Не внедрён ни в один мод.</source>
        <translation>Not installed into any mod.</translation>
    </message>
    <message>
        <source>Юнит этого пакета внедрён: %s</source>
        <translation>This package&apos;s unit is installed: %s</translation>
    </message>
    <message>
        <source>Создать пакет...</source>
        <translation>Make a package...</translation>
    </message>
    <message>
        <source>Создание пакета юнита</source>
        <translation>Make a unit package</translation>
    </message>
    <message>
        <source>Мод:</source>
        <translation>Mod:</translation>
    </message>
    <message>
        <source>Юнит мода:</source>
        <translation>Unit of the mod:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Исходный мод:</source>
        <translation>Source mod:</translation>
    </message>
    <message>
        <source>Автор юнита:</source>
        <translation>Unit author:</translation>
    </message>
    <message>
        <source>Автор пакета:</source>
        <translation>Pack author:</translation>
    </message>
    <message>
        <source>Версия юнита:</source>
        <translation>Unit version:</translation>
    </message>
    <message>
        <source>Комментарий:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Что войдёт в пакет:</source>
        <translation>What goes into the package:</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Юнит: %s, имя в словаре %s</source>
        <translation>Unit: %s, dictionary name %s</translation>
    </message>
    <message>
        <source>Модель: %s, скелет %s</source>
        <translation>Model: %s, skeleton %s</translation>
    </message>
    <message>
        <source>%s: %s байт</source>
        <translation>%s: %s bytes</translation>
    </message>
    <message>
        <source>Фракция %s</source>
        <translation>Faction %s</translation>
    </message>
    <message>
        <source>Строк: %s записи юнита, %s записи модели, %s названий</source>
        <translation>Lines: %s of the unit entry, %s of the model entry, %s of names</translation>
    </message>
    <message>
        <source>Не войдёт: другие юниты и файлы мода, строки вне записей этого юнита и модели.</source>
        <translation>Left out: the mod&apos;s other units and files, and the lines outside this unit&apos;s entry and model entry.</translation>
    </message>
    <message>
        <source>Моды не заданы: добавьте мод в настройках (кнопка &quot;Опции&quot;).</source>
        <translation>No mods are set: add a mod in the settings (the &quot;Settings&quot; button).</translation>
    </message>
    <message>
        <source>Сохранить пакет юнита</source>
        <translation>Save the unit package</translation>
    </message>
    <message>
        <source>Пакеты юнитов (*.morvex)</source>
        <translation>Unit packages (*.morvex)</translation>
    </message>
    <message>
        <source>Идёт создание пакета, пожалуйста подождите...</source>
        <translation>Making the package, please wait...</translation>
    </message>
    <message>
        <source>Пакет создан: %s</source>
        <translation>Package made: %s</translation>
    </message>
    <message>
        <source>Пакет не создан.</source>
        <translation>No package was made.</translation>
    </message>
    <message>
        <source>Ошибка: в поле &quot;%s&quot; есть символ &quot;%s&quot;, которого нет в кодировке Windows-1251 файла %s. Мод не изменён: замените символ в пакете и повторите установку.</source>
        <translation>Error: the field &quot;%s&quot; holds the character &quot;%s&quot;, which the Windows-1251 encoding of the file %s lacks. The mod was not changed: replace the character in the package and install again.</translation>
    </message>
    <message>
        <source>Запись юнита</source>
        <translation>Unit entry</translation>
    </message>
    <message>
        <source>Запись модели</source>
        <translation>Model entry</translation>
    </message>
    <message>
        <source>Имя модели</source>
        <translation>Model name</translation>
    </message>
    <message>
        <source>Имя скелета</source>
        <translation>Skeleton name</translation>
    </message>
    <message>
        <source>Символ &quot;%s&quot; нельзя записать в файл %s: в кодировке этого файла (Windows-1251) его нет. Замените символ и повторите.</source>
        <translation>The character &quot;%s&quot; cannot be written into the file %s: the file&apos;s encoding (Windows-1251) lacks it. Replace the character and try again.</translation>
    </message>
    <message>
        <source>Ошибка: %s — не обычный файл: %s. Поставьте на его место обычный файл или уберите его. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: %s is not a regular file: %s. Put a regular file in its place or remove it. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это ссылка, которая никуда не ведёт</source>
        <translation>it is a link that leads nowhere</translation>
    </message>
    <message>
        <source>это ссылка, которая ведёт по кругу</source>
        <translation>it is a link that leads round in a loop</translation>
    </message>
    <message>
        <source>это особый файл системы (канал или устройство)</source>
        <translation>it is a special file of the system (a pipe or a device)</translation>
    </message>
    <message>
        <source>Ошибка: %s — файл, а на его месте должна быть папка. Переименуйте или уберите этот файл. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: %s is a file, but a folder must be in its place. Rename or move this file away. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: в моде нет файла %s, куда записываются юниты. Проверьте, что выбрана папка мода. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the mod has no file %s, where units are written. Check that the mod&apos;s folder is chosen. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: файл %s больше 256 МБ, такого файла у игры не бывает. Проверьте его. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the file %s is larger than 256 MB; the game has no such file. Check it. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: файл %s сохранён в UTF-16, а игра читает его как 8-битный текст. Сохраните его в кодировке Windows-1251. Юнит не внедрён, мод не изменён.</source>
        <translation>Error: the file %s is saved as UTF-16, but the game reads it as 8-bit text. Save it in the Windows-1251 encoding. The unit was not installed, the mod was not changed.</translation>
    </message>
    <message>
        <source>Ошибка: в мод %s не завершена установка или удаление юнита копией программы из папки %s, и мод ещё не возвращён в прежнее состояние. Сначала верните мод там: запустите программу из той папки или &quot;morvex restore&quot; в ней. Ничего не изменено.</source>
        <translation>Error: an install or uninstall into the mod %s by the copy of the program in the folder %s did not finish, and the mod has not been put back yet. Put the mod back there first: start the program from that folder, or run &quot;morvex restore&quot; in it. Nothing was changed.</translation>
    </message>
    <message>
        <source>Ошибка: файл %s изменён после прерванной установки, и добавленный ею текст в нём не найден. Ничего не возвращено, чтобы не потерять это изменение. Проверьте файл (его копия до установки: %s); чтобы вернуть прежние файлы всё равно, запустите &quot;morvex restore --force&quot;.</source>
        <translation>Error: the file %s was changed after the interrupted install, and the text that install added is not found in it. Nothing was put back, so that this change is not lost. Check the file (its copy from before the install: %s); to put the earlier files back all the same, run &quot;morvex restore --force&quot;.</translation>
    </message>
    <message>
        <source>Не удалось удалить временный файл рядом с %s (%s).</source>
        <translation>The temporary file beside %s could not be removed (%s).</translation>
    </message>
    <message>
        <source>Не удалось удалить пустую папку %s, созданную установкой (%s).</source>
        <translation>The empty folder %s that the install made could not be removed (%s).</translation>
    </message>
    <message>
        <source>Мод возвращён не полностью; журнал установки сохранён. Устраните причину и снова запустите &quot;morvex restore&quot; (или восстановление в программе): повторный запуск закончит работу.</source>
        <translation>The mod was not put back completely; the install journal is kept. Remove the cause and run &quot;morvex restore&quot; again (or the restore in the program): running it again finishes the work.</translation>
    </message>
    <message>
        <source>Пакет повреждён: в нём %s фракций, а больше %s не бывает. Соберите пакет заново.</source>
        <translation>The package is damaged: it lists %s factions, and there are never more than %s. Make the package again.</translation>
    </message>
    <message>
        <source>Папка библиотеки юнитов не задана. Укажите её в опциях.</source>
        <translation>The unit library folder is not set. Choose it in the settings.</translation>
    </message>
    <message>
        <source>Папка библиотеки юнитов %s не найдена. Укажите другую в опциях.</source>
        <translation>The unit library folder %s was not found. Choose another one in the settings.</translation>
    </message>
    <message>
        <source>Папка %s уже есть в списке: это мод &quot;%s&quot;. Второй раз её добавить нельзя.</source>
        <translation>The folder %s is in the list already: it is the mod &quot;%s&quot;. It cannot be added a second time.</translation>
    </message>
    <message>
        <source>В папке %s нет файлов мода:<byte value="xd"/>%s<byte value="xd"/>Папка добавлена в список, но внедрить юнит в неё можно будет, только когда эти файлы в ней появятся. Если папка выбрана по ошибке, удалите её из списка.</source>
        <translation>The folder %s lacks these files of a mod:<byte value="xd"/>%s<byte value="xd"/>The folder was added to the list, but a unit can be installed into it only once these files are there. If the folder was chosen by mistake, remove it from the list.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Мод: %s.</source>
        <translation><byte value="xd"/><byte value="xd"/>Mod: %s.</translation>
    </message>
    <message>
        <source>Morvex Unit Browser в командной строке: список, просмотр, проверка и внедрение пакетов юнитов, возврат мода к виду до последнего внедрения, удаление любого внедрения из истории и упаковка юнита из мода.</source>
        <translation>Morvex Unit Browser on the command line: list, show, check and install unit packages, put a mod back as it was before the last install, take any install of the history out again, and pack a unit of a mod.</translation>
    </message>
    <message>
        <source>Язык сообщений: ru или en (по умолчанию — язык системы)</source>
        <translation>Language of the messages: ru or en (default: the system&apos;s language)</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти</source>
        <translation>Print this help message and exit</translation>
    </message>
    <message>
        <source>Показать версию программы и выйти</source>
        <translation>Display program version information and exit</translation>
    </message>
    <message>
        <source>morvex: %s (см. %s)</source>
        <translation>morvex: %s (see %s)</translation>
    </message>
    <message>
        <source>нет команды &quot;%s&quot;</source>
        <translation>no command &quot;%s&quot;</translation>
    </message>
    <message>
        <source>не указана команда</source>
        <translation>A subcommand is required</translation>
    </message>
    <message>
        <source>не указан обязательный параметр %s</source>
        <translation>%s is required</translation>
    </message>
    <message>
        <source>лишний аргумент: %s</source>
        <translation>The following argument was not expected: %s</translation>
    </message>
    <message>
        <source>лишние аргументы: %s</source>
        <translation>The following arguments were not expected: %s</translation>
    </message>
    <message>
        <source>%s нельзя указывать вместе с %s</source>
        <translation>%s excludes %s</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>ПАРАМЕТРЫ</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Аргументы</source>
        <translation>Positionals</translation>
    </message>
    <message>
        <source>КОМАНДА</source>
        <translation>SUBCOMMAND</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Subcommands</translation>
    </message>
    <message>
        <source>ОБЯЗАТЕЛЕН</source>
        <translation>REQUIRED</translation>
    </message>
    <message>
        <source>Исключает</source>
        <translation>Excludes</translation>
    </message>
    <message>
        <source>Требует</source>
        <translation>Needs</translation>
    </message>
    <message>
        <source>%s &quot;%s&quot; содержит символы, которых нет в кодовой странице ANSI</source>
        <translation>%s &quot;%s&quot; has characters the ANSI code page cannot hold</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>The folder</translation>
    </message>
    <message>
        <source>Путь к пакету</source>
        <translation>The package</translation>
    </message>
    <message>
        <source>Имя мода</source>
        <translation>The mod name</translation>
    </message>
    <message>
        <source>Путь к папке мода</source>
        <translation>The mod folder</translation>
    </message>
    <message>
        <source>Путь к папке switch-мода</source>
        <translation>The switch-mod folder</translation>
    </message>
    <message>
        <source>Суффикс</source>
        <translation>The suffix</translation>
    </message>
    <message>
        <source>Тип юнита</source>
        <translation>The unit type</translation>
    </message>
    <message>
        <source>Файл пакета</source>
        <translation>The package file</translation>
    </message>
    <message>
        <source>Название юнита</source>
        <translation>The title</translation>
    </message>
    <message>
        <source>Исходный мод</source>
        <translation>The source mod</translation>
    </message>
    <message>
        <source>Автор юнита</source>
        <translation>The unit author</translation>
    </message>
    <message>
        <source>Автор пакета</source>
        <translation>The pack author</translation>
    </message>
    <message>
        <source>Версия юнита</source>
        <translation>The unit version</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>The comment</translation>
    </message>
    <message>
        <source>Фракция</source>
        <translation>The faction</translation>
    </message>
    <message>
        <source>Пакет .morvex</source>
        <translation>The .morvex package</translation>
    </message>
    <message>
        <source>Юнит:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Фракции:</source>
        <translation>Factions:</translation>
    </message>
    <message>
        <source>Список пакетов папки, как в главном окне: файл, версия упаковщика, юнит, фракции</source>
        <translation>List the packages of a folder as the main window does: file, packer version, unit, factions</translation>
    </message>
    <message>
        <source>Папка с пакетами .morvex</source>
        <translation>The folder of .morvex packages</translation>
    </message>
    <message>
        <source>Вывести список в JSON</source>
        <translation>Print the list as JSON</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Версия упаковщика</source>
        <translation>Packer version</translation>
    </message>
    <message>
        <source>Фракции</source>
        <translation>Factions</translation>
    </message>
    <message>
        <source>Нет такой папки: %s</source>
        <translation>No such folder: %s</translation>
    </message>
    <message>
        <source>Не удаётся перейти в папку %s</source>
        <translation>Cannot enter the folder %s</translation>
    </message>
    <message>
        <source>Нет пакетов в %s</source>
        <translation>No packages in %s</translation>
    </message>
    <message>
        <source>Показать пакет, как в окне подробностей: подписи, фракции, текстовые блоки</source>
        <translation>Show a package as the details view does: captions, factions, text blocks</translation>
    </message>
    <message>
        <source>Вывести подробности в JSON</source>
        <translation>Print the details as JSON</translation>
    </message>
    <message>
        <source>Также записать в эту папку файлы, которые пишет окно подробностей (карточки, модель, текстуры)</source>
        <translation>Also write the files the details view writes (cards, model, textures) into this folder</translation>
    </message>
    <message>
        <source>Скелет:</source>
        <translation>Skeleton:</translation>
    </message>
    <message>
        <source>Запись модели:</source>
        <translation>Model entry:</translation>
    </message>
    <message>
        <source>Запись юнита:</source>
        <translation>Unit entry:</translation>
    </message>
    <message>
        <source>Названия юнита:</source>
        <translation>Unit names:</translation>
    </message>
    <message>
        <source>Файлы извлечены в %s</source>
        <translation>Files extracted into %s</translation>
    </message>
    <message>
        <source>Проверить внедрение, не выполняя его: проверки внедрения, файлы мода, что изменится</source>
        <translation>Check an install without making it: the install&apos;s checks, the mod&apos;s files, what would change</translation>
    </message>
    <message>
        <source>Вывести находки и файлы в JSON</source>
        <translation>Print the findings and the files as JSON</translation>
    </message>
    <message>
        <source>Мод: %s</source>
        <translation>Mod: %s</translation>
    </message>
    <message>
        <source>Ничего не найдено.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>Найдено:</source>
        <translation>Found:</translation>
    </message>
    <message>
        <source>Внедрение не запустилось бы и ничего бы не изменило.</source>
        <translation>The install would not run; it would change nothing.</translation>
    </message>
    <message>
        <source>Папки, которые оно создаст:</source>
        <translation>Folders it would make:</translation>
    </message>
    <message>
        <source>Внедрение пройдёт.</source>
        <translation>The install would go through.</translation>
    </message>
    <message>
        <source>Внедрение пройдёт, но см. выше.</source>
        <translation>The install would go through, but see above.</translation>
    </message>
    <message>
        <source>Внедрить юнит из пакета в мод, как это делает окно внедрения, с теми же резервными копиями и журналом</source>
        <translation>Install a package&apos;s unit into a mod, as the install dialog does, with the same backups and log</translation>
    </message>
    <message>
        <source>Папка, в которой лежит мод</source>
        <translation>The mod&apos;s folder</translation>
    </message>
    <message>
        <source>Мод из options.ini, по его имени</source>
        <translation>A mod of options.ini, by its name</translation>
    </message>
    <message>
        <source>Пути в записи модели начинаются с этой папки switch-мода (по умолчанию — имя папки мода)</source>
        <translation>Paths in the model entry begin with this switch-mod folder (default: the mod folder&apos;s name)</translation>
    </message>
    <message>
        <source>Пути в записи модели начинаются от собственной папки мода</source>
        <translation>Paths in the model entry begin at the mod&apos;s own folder</translation>
    </message>
    <message>
        <source>Внедрить юнит как отдельную копию: S добавляется к его типу, имени в словаре (dictionary) и имени модели</source>
        <translation>Install the unit as a copy of its own: S is appended to its type, dictionary name and model name</translation>
    </message>
    <message>
        <source>Нет мода с именем &quot;%s&quot; в %s</source>
        <translation>No mod named &quot;%s&quot; in %s</translation>
    </message>
    <message>
        <source>укажите мод: --mod FOLDER или --mod-name NAME</source>
        <translation>give the mod as --mod FOLDER or --mod-name NAME</translation>
    </message>
    <message>
        <source>Нет такой папки мода: %s</source>
        <translation>No such mod folder: %s</translation>
    </message>
    <message>
        <source>Вернуть мод последнего внедрения к виду до него, по журналу внедрения</source>
        <translation>Put the mod of the last install back as it was before it, from the install journal</translation>
    </message>
    <message>
        <source>Вернуть, даже если файлы мода с тех пор изменены</source>
        <translation>Put it back even when files of the mod were changed since</translation>
    </message>
    <message>
        <source>внедрения &quot;%s&quot; в %s от %s</source>
        <translation>install of &quot;%s&quot; into %s on %s</translation>
    </message>
    <message>
        <source>удаления &quot;%s&quot; из %s от %s</source>
        <translation>uninstall of &quot;%s&quot; from %s on %s</translation>
    </message>
    <message>
        <source>Нечего возвращать: в %s нет журнала внедрения</source>
        <translation>Nothing to restore: there is no install journal in %s</translation>
    </message>
    <message>
        <source>Эти файлы мода изменены после %s:</source>
        <translation>These files of the mod were changed since the %s:</translation>
    </message>
    <message>
        <source>Ничего не возвращено. С --force мод всё равно будет возвращён, и эти изменения пропадут.</source>
        <translation>Nothing was restored. With --force the mod is put back all the same, and those changes are lost.</translation>
    </message>
    <message>
        <source>Изменены после внедрения и всё равно возвращены:</source>
        <translation>Changed since the install, and put back all the same:</translation>
    </message>
    <message>
        <source>Возвращено после незаконченного %s, файлов: %s.</source>
        <translation>Put back after the unfinished %s: %s files.</translation>
    </message>
    <message>
        <source>Возвращено к виду до %s, файлов: %s.</source>
        <translation>Put back as it was before the %s: %s files.</translation>
    </message>
    <message>
        <source>После незаконченного %s мод остался изменённым наполовину: &quot;morvex restore&quot; вернёт его к прежнему виду.</source>
        <translation>The unfinished %s left the mod half-changed: &quot;morvex restore&quot; puts it back as it was before.</translation>
    </message>
    <message>
        <source>Список внедрений, которые помнит история, новые первыми, с их номерами</source>
        <translation>List the installs the history remembers, newest first, with their ids</translation>
    </message>
    <message>
        <source>Только внедрения в эту папку мода</source>
        <translation>Only the installs into this mod folder</translation>
    </message>
    <message>
        <source>Только внедрения в этот мод из options.ini</source>
        <translation>Only those into this mod of options.ini</translation>
    </message>
    <message>
        <source>Вывести JSON для скриптов</source>
        <translation>Write JSON for scripts</translation>
    </message>
    <message>
        <source>Сначала удалить записи удалённых или возвращённых внедрений вместе с их копиями</source>
        <translation>First remove the records of installs that were uninstalled or put back, with their copies</translation>
    </message>
    <message>
        <source>№</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Имя юнита</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>внедрено</source>
        <translation>installed</translation>
    </message>
    <message>
        <source>удалено</source>
        <translation>uninstalled</translation>
    </message>
    <message>
        <source>возвращено</source>
        <translation>put-back</translation>
    </message>
    <message>
        <source>Удалено записей (внедрения удалены или возвращены): %s.</source>
        <translation>Records removed (installs uninstalled or put back): %s.</translation>
    </message>
    <message>
        <source>Записей: %s в %s, вместе с копиями %s байт.</source>
        <translation>%s records in %s, %s bytes with their copies.</translation>
    </message>
    <message>
        <source>Убрать одно внедрение истории из его мода, сохранив внедрения до и после него</source>
        <translation>Take one install of the history out of its mod again, keeping the installs before and after it</translation>
    </message>
    <message>
        <source>Номер внедрения, как его показывает morvex history (0007 или 7)</source>
        <translation>The install&apos;s id, as morvex history shows it (0007 or 7)</translation>
    </message>
    <message>
        <source>&quot;%s&quot; — не номер внедрения</source>
        <translation>&quot;%s&quot; is not an install&apos;s id</translation>
    </message>
    <message>
        <source>%s юнита &quot;%s&quot; в %s от %s</source>
        <translation>install %s of &quot;%s&quot; into %s on %s</translation>
    </message>
    <message>
        <source>В истории нет внедрения %s (список внедрений — morvex history). Ничего не изменено.</source>
        <translation>No install %s in the history (morvex history lists them). Nothing was changed.</translation>
    </message>
    <message>
        <source>Внедрение %s уже %s. Ничего не изменено.</source>
        <translation>The %s is %s already. Nothing was changed.</translation>
    </message>
    <message>
        <source>Внедрение %s нельзя убрать; ничего не изменено:</source>
        <translation>The %s cannot be taken out; nothing was changed:</translation>
    </message>
    <message>
        <source>Сначала удалите более поздние внедрения, изменившие эти файлы.</source>
        <translation>Uninstall the later installs that changed these files first.</translation>
    </message>
    <message>
        <source>Удалено внедрение %s.</source>
        <translation>Uninstalled the %s.</translation>
    </message>
    <message>
        <source>Сделать пакет из юнита мода: его записи, строки названий, модель, текстуры и карточки</source>
        <translation>Make a package of a unit that a mod holds: its entries, name lines, model, textures and cards</translation>
    </message>
    <message>
        <source>Тип юнита, как его называет строка type (регистр букв не важен)</source>
        <translation>The unit&apos;s type, as its type line names it (letter case aside)</translation>
    </message>
    <message>
        <source>Файл пакета, который нужно записать</source>
        <translation>The package file to write</translation>
    </message>
    <message>
        <source>Название юнита (по умолчанию — его имя в export_units.txt)</source>
        <translation>The unit&apos;s title (default: its name in export_units.txt)</translation>
    </message>
    <message>
        <source>Кто сделал юнит</source>
        <translation>The unit&apos;s author</translation>
    </message>
    <message>
        <source>Кто собрал пакет</source>
        <translation>The package&apos;s author</translation>
    </message>
    <message>
        <source>Версия юнита (любой текст)</source>
        <translation>The unit&apos;s version</translation>
    </message>
    <message>
        <source>Комментарий к пакету</source>
        <translation>A comment</translation>
    </message>
    <message>
        <source>Мод, из которого взят юнит (по умолчанию — имя мода)</source>
        <translation>The mod the unit comes from (default: the mod&apos;s name)</translation>
    </message>
    <message>
        <source>Упаковать только эту фракцию из владельцев юнита (его строка ownership); можно указать несколько раз</source>
        <translation>Pack only this one of the unit&apos;s owners (its ownership line); may be given again</translation>
    </message>
    <message>
        <source>Вывести собранное в JSON</source>
        <translation>Print what was gathered as JSON</translation>
    </message>
    <message>
        <source>Пакет:</source>
        <translation>Package:</translation>
    </message>
    <message>
        <source>Файл модели:</source>
        <translation>Model file:</translation>
    </message>
    <message>
        <source>Строки:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>%s, скелет %s</source>
        <translation>%s, skeleton %s</translation>
    </message>
    <message>
        <source>%s (%s байт)</source>
        <translation>%s (%s bytes)</translation>
    </message>
    <message>
        <source>в записи юнита: %s, в записи модели: %s, строк названий: %s</source>
        <translation>%s unit entry, %s model entry, %s name lines</translation>
    </message>
    <message>
        <source>не перенесено: %s</source>
        <translation>not carried: %s</translation>
    </message>
    <message>
        <source>Ошибка: не удалось записать файл %s (%s). Освободите место на диске или закройте программу, которая держит этот файл (игру, редактор), и повторите.</source>
        <translation>Error: the file %s could not be written (%s). Free some space on the disk or close the program that holds this file (the game, an editor), and try again.</translation>
    </message>
    <message>
        <source>Ошибка: не удалось записать файлы в папку %s (%s). Освободите место на диске или закройте программу, которая держит эти файлы (игру, редактор), и повторите.</source>
        <translation>Error: files could not be written into the folder %s (%s). Free some space on the disk or close the program that holds these files (the game, an editor), and try again.</translation>
    </message>
    <message>
        <source>Пакет %s повреждён: длина блока данных в нём меньше нуля (%s). Соберите пакет заново.</source>
        <translation>The package %s is damaged: the length of a data block in it is below zero (%s). Make the package again.</translation>
    </message>
</context>
</TS>
