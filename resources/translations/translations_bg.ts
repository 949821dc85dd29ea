<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Разработчиците на Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Информация за услугата</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Дарете!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Версия: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client е свободен софтуер, издаден под GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Копие на лиценза можете да получите тук:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Превод на лиценза GNU GPL можете да получите тук:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Връзки</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Начална страница:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>Страница в GitHub:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Разработчици</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Преводачи</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Компоненти от трети страни</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Графики и изображения</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Икони: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>разработчиците на Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Път: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Директория на журнала: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Файл на журнала: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Информация за компилацията</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Клон в Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit в Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Компилация</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Дата на компилиране: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Час на компилиране: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Открити проблеми</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Не са открити проблеми</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Информация за версията</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Потребител</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Тип сесия</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Адрес на клиента</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Компютър на клиента</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Версия на клиента</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>ОС на клиента</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID на хоста</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Компютър на хоста</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Адрес на хоста</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Въведен е неправилен път до папката.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Домашна папка</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Работен плот</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Изтегляния</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Вътрешна памет</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD карта</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Оптично устройство</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Преносимо устройство</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Фиксирано устройство</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Мрежово устройство</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM устройство</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Папка „Работен плот“</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Коренна директория</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Папка „Изтегляния“</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Папка „Снимки“</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Папка „Документи“</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Папка „Камера“</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Неизвестно устройство</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютър</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Паролата не може да е по-кратка от %n символ.</numerusform>
            <numerusform>Паролата не може да е по-кратка от %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Въведената парола не отговаря на изискванията за сигурност!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Паролата трябва да съдържа малки и главни букви и цифри и не трябва да е по-кратка от %n символ.</numerusform>
            <numerusform>Паролата трябва да съдържа малки и главни букви и цифри и не трябва да е по-кратка от %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Искате ли да въведете друга парола?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Упълномощаване</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Въведете потребителско име и парола</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Потребителско име:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Връзка с еднократна парола</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Използване на запазени идентификационни данни</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Идентификационни данни:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Запазване на данните за вход</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Паролата не може да е празна.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Потребителското име не може да е празно.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Чат на Fyrel</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Изпращане на съобщение</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Запазване на чата...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Изчистване на чата</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Потребителят %1 се присъедини към чата (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Потребителят %1 напусна чата (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 пише...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Потребителят %1 не е влязъл (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Потребителят %1 е влязъл (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Няма свързани потребители (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Съобщението е твърде дълго. Максималната дължина на съобщението е %n символ.</numerusform>
            <numerusform>Съобщението е твърде дълго. Максималната дължина на съобщението е %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Запазване на файл</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT файлове (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Файлът не може да бъде отворен за запис.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Файлът не може да бъде записан.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Не може да се създаде резервно копие в директорията „%1“.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Не може да се създаде резервно копие. Някои записи в базата данни са повредени. Поправете ги или ги изтрийте.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Не може да се създаде резервно копие.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Адресната книга не може да бъде преместена в новия формат. Старата адресна книга не е променена и при следващото стартиране ще бъде направен нов опит. Подробностите са в журнала.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Показване на диалоговия прозорец за избор на база данни.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Дисплеят не може да бъде отворен. Fyrel Client изисква графична сесия на работния плот.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Име на компютъра</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP адрес</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Време на свързване</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционна система</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Посоченият рутер не е достъпен.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Данните на рутера са повредени. Редактирайте рутера и ги въведете отново.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Посоченият рутер е извън линия.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Заявяване на връзка с хоста...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Получено е предложение за връзка.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Грешка при заявяване на връзка през рутера.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Сесията започна.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Свързване с хост %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Свързване с хост %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Хостът все още не е достъпен. Изчакване за повторно свързване...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Версията на хоста е по-нова от версията на клиента (%1 &gt; %2). Моля, обновете приложението.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Времето за изчакване на повторна връзка с хоста изтече.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Идентификационни данни</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Показвано име</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Потребителско име:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Името не може да е празно.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Името е твърде дълго. Максималната дължина на името е %n символ.</numerusform>
            <numerusform>Името е твърде дълго. Максималната дължина на името е %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Невалидно потребителско име.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Потребителското име не може да е празно и може да съдържа само букви, цифри и символите „_“, „-“, „.“.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Паролата не може да е празна.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Въведете потребителското име, например %1. На компютър в домейн това е домейнов акаунт.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>За акаунт от друг домейн добавете домейна, например %1 или %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>За локален акаунт на компютър в домейн добавете %1 пред името, например %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Идентификационни данни на Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Идентификационни данни на ОС</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Добавяне на идентификационни данни</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Редактиране на идентификационни данни</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Идентификационните данни не могат да бъдат добавени</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Идентификационните данни не могат да бъдат променени</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Неуспешно прочитане на идентификационните данни.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Идентификационните данни са повредени. Въведете ги отново.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Експортиране на идентификационни данни</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Изберете идентификационните данни за експортиране и въведете парола. Файлът ще бъде шифрован и за импортирането му ще е нужна същата парола.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Отметване на всички</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Премахване на всички отметки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Неуспешно прочитане на идентификационните данни.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Идентификационни данни на Fyrel (*.fyrel-credentials);;Всички файлове (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Експортирането завърши успешно.
Експортирани идентификационни данни: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Файлът не може да бъде записан.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Неуспешно експортиране на идентификационните данни.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Четене на идентификационните данни...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Записване на файла с идентификационни данни...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Импортиране на идентификационни данни</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Изберете файл, въведете паролата, с която е експортиран, и го отворете. Отметнатите идентификационни данни ще бъдат импортирани, а вече съществуващите ще бъдат заменени.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Отметване на всички</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Премахване на всички отметки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Файлът не може да бъде прочетен.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Файлът не е валиден файл с идентификационни данни.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Неподдържана версия на файловия формат.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Файлът не може да бъде дешифриран с посочената парола.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Неуспешно импортиране на идентификационните данни.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортиране</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Идентификационни данни на Fyrel (*.fyrel-credentials);;Всички файлове (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нови</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Съществуват</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Идентификационните данни „%1“ не могат да бъдат записани. Импортирането е прекъснато.
Добавени идентификационни данни: %2
Заменени идентификационни данни: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Импортирането завърши успешно.
Добавени идентификационни данни: %1
Заменени идентификационни данни: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Четене на файла с идентификационни данни...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Импортиране на идентификационните данни...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Импортиране на идентификационните данни: %1 от %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Импортирането беше отменено.
Добавени идентификационни данни: %1
Заменени идентификационни данни: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Идентификационни данни на ОС</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Идентификационни данни на Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>Не е избрано</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Текуща парола:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Потвърждаване на паролата:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Нова парола:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Въведете текущата парола.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Паролата не може да е празна.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Паролите не съвпадат.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Експортиране на идентификационни данни...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Импортиране на идентификационни данни...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Добавяне на идентификационни данни</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Редактиране на идентификационни данни</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Изтриване на идентификационни данни</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Наистина ли искате да изтриете идентификационните данни „%1“?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Идентификационните данни не могат да бъдат изтрити.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Неуспешно прочитане на данните. Списъкът може да е остарял.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Заключване на лентата с инструменти</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Автоматичен размер</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Автоматичен размер на прозореца</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Цял екран</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Превключване в режим на цял екран или обратно</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Автоматично превъртане</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Изпращане на клавишни комбинации</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Изпращане на Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Разширено меню</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Запазване на екранна снимка...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Управление на захранването</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Изключване</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Рестартиране</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Излизане на потребителя</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заключване</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Системна информация</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Затваряне на сесията</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Побиране в прозореца</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Минимизиране</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Минимизиране на прозореца</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Рестартиране (безопасен режим)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Рестартиране в безопасен режим</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Поставяне на клипборда като натискания на клавиши</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Започване на запис</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Диспечер на задачите</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Клавишни комбинации</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Изпращане на клавишна комбинация</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Превключване на сесия</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Избор на разделителна способност</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Скриптове</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Спиране на записа</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Наистина ли искате да изключите отдалечения компютър?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Наистина ли искате да рестартирате отдалечения компютър?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Наистина ли искате да рестартирате отдалечения компютър в безопасен режим?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Наистина ли искате да прекратите потребителската сесия на отдалечения компютър?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Наистина ли искате да заключите потребителската сесия на отдалечения компютър?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Мащаб</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Наистина ли искате да изпълните „%1“ на отдалечения компютър?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Потвърждение</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Изчакване на хоста</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Сесия %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Сесия %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Сесията е поставена на пауза от отдалечен потребител</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Сесията е временно недостъпна</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Сесията е трайно недостъпна</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Изчакване отдалеченият потребител да потвърди заснемането на екрана</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Екранът на отдалеченото устройство е заключен</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Грешка при получаване на видеопотока: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Невалидно потребителско име или парола.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Паролата е изтекла.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Акаунтът е блокиран.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Акаунтът е деактивиран.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Запазване на файл</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG изображение (*.png);;BMP изображение (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Изображението не може да бъде запазено</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Скриптът не може да бъде изпълнен на отдалечения компютър.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>На отдалечения компютър се изпълнява друг скрипт. Изчакайте да приключи и опитайте отново.</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Прилагане</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отхвърляне</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Нулиране</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекратяване</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пренебрегване</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Възстановяване на стандартните</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Запазване на всички</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Да за всички</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Не за всички</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Успешно завършено</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Няма влязъл потребител</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Невалидна заявка</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Невалидно име на директория или файл</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Пътят не е намерен</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Пътят вече съществува</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Не са намерени устройства</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Дискът е пълен</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Достъпът е отказан</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Файлът не може да бъде отворен за четене</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Файлът не може да бъде създаден или заменен</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Не може да се запише във файла</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Файлът не може да бъде прочетен</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Устройството не е готово</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Неизвестен код на грешка</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Път в избраните папки е по-дълъг от %L1 знака.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Избраните папки съдържат повече от %L1 файла и папки.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Имената в избраните папки надхвърлят общо %L1 знака.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Променен</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Името не може да съдържа символите %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Нагоре</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Към родителската папка (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Опресняване (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Изтриване на избраните обекти (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Изпращане на избраните обекти (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Неуспешно получаване на списъка с устройства: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Неуспешно получаване на списъка с файлове: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Неуспешно създаване на директория: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Неуспешно преименуване на елемента: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>Избрани обекти: %1</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Изпращане	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>Из&amp;триване	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Създаване на папка</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Името на папката не може да е празно.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Името съдържа невалидни символи.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Наистина ли искате да изтриете избраните елементи?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Изтриване на файлове</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Текуща задача:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Създаване на списък с файлове за изтриване...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Изтриване:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Отказ от изтриването на файлове.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Изтриване на елементи.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Възникна грешка при получаване на списъка с файлове: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Неуспешно изтриване на „%1“: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропускане</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Пропускане на всички</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекратяване</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Текуща задача:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Създаване на списък с файлове за копиране...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>От:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорост:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Общо:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Елемент:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Отказ от прехвърлянето на файлове.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Копиране на елементи.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропускане</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Пропускане на всички</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замяна</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Замяна на всички</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекратяване</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Възникна грешка при изграждане на опашката с файлове за копиране</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Неуспешно създаване на директория „%1“: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Неуспешно създаване на файл „%1“: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Неуспешно отваряне на файл „%1“: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Неуспешно записване на файл „%1“: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Няма достатъчно свободно място на диска за „%1“</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Неуспешно прочитане на файл „%1“: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Неизвестен тип грешка при копиране на файлове</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Локален компютър</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Отдалечен компютър</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Грешка в сесията: %1</translation>
    </message>
</context>
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>кБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>Б/с</translation>
    </message>
    <message>
        <source>kB/s</source>
        <translation>кБ/с</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>МБ/с</translation>
    </message>
    <message>
        <source>GB/s</source>
        <translation>ГБ/с</translation>
    </message>
    <message>
        <source>TB/s</source>
        <translation>ТБ/с</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Гбит/с</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>бит/с</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n ден</numerusform>
            <numerusform>%n дни</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минути</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Тъмна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светла</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Автоматично</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Данните на рутера са повредени. Редактирайте рутера и ги въведете отново.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Хостът е достъпен през рутер, но не е зададен рутер. Добавете рутер или въведете адреса на хоста вместо неговия ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Неуспешно прочитане на рутера.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Рутерът е изключен. Включете го в настройките на рутера, за да се свържете с този хост.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Хостът има неправилен адрес.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>На линия</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Извън линия</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID на хоста</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Показвано име</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Име на компютъра</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пространство</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционна система</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Последна връзка</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Последна промяна</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрия</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Хостът все още не е изпратил телеметрия.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Телеметрията на хоста не може да бъде прочетена.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Телеметрията на хоста е в по-нов формат. Обновете клиента, за да я видите.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Името не може да е празно.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Името е твърде дълго. Максималната дължина на името е %n символ.</numerusform>
            <numerusform>Името е твърде дълго. Максималната дължина на името е %n символа.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Коментарът е твърде дълъг. Максималната дължина на коментара е %n символ.</numerusform>
            <numerusform>Коментарът е твърде дълъг. Максималната дължина на коментара е %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Въведен е невалиден адрес на хост.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Потребителското име не може да е празно и може да съдържа само букви, цифри и символите „_“, „-“, „.“.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Въведете и потребителското име, и паролата или оставете и двете празни.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Родителска група:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Показвано име</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавяне на група</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Редактиране на група</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Неуспешно прочитане на групата.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Неуспешно прочитане на списъка с групи.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локални</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>В избраната родителска група вече съществува група с това име.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Групата не може да бъде добавена</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Групата не може да бъде променена</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Неуспешно прочитане на данните. Списъкът може да е остарял.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Група:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Показвано име</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Адрес / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Име на хост, IP адрес или ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профил:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Използване на запазени идентификационни данни</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Потребителско име:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Идентификационни данни:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Добавяне на хост</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Редактиране на хост</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Неуспешно прочитане на списъка с идентификационни данни.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Неуспешно прочитане на списъка с профили.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Неуспешно прочитане на данни от локалната база данни.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>В избраната група вече съществува хост с това име.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Хостът не може да бъде добавен</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Хостът не може да бъде променен</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Неуспешно прочитане на списъка с групи.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локални</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Неуспешно извличане на информация за хоста от локалната база данни.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Данните на хоста са повредени. Въведете ги отново.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Адрес / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Създаден</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Променен</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Последна връзка</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>На линия</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Извън линия</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропуснат</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Изглед</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Тип сесия</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Лента с инструменти</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Бързо свързване...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Идентификационни данни...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Профили...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP конектор</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Смяна на базата данни...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заключване</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Винаги отгоре</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Поле за търсене</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Големи икони</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Отваряне на сесиите в раздели</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Онлайн помощ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Търсене...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Наистина ли искате да затворите приложението?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Затворете всички сесии, за да смените базата данни.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Затворете всички диалогови прозорци, за да смените базата данни.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Затворете всички сесии, за да заключите приложението.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Затворете всички диалогови прозорци, за да заключите приложението.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Настройките имат незапазени промени. Заключване на приложението без запазване?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Настройките имат незапазени промени. Смяна на базата данни без запазване?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Настройките имат незапазени промени. Затваряне на приложението без запазване?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>MCP конекторът вече се използва от друг прозорец на приложението.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>MCP конекторът не може да бъде включен.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Неизвестно приложение</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP конектор. Свързан: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - ИИ е свързан</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Идентификационни данни</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Не може да бъде отворен уеб браузър. Онлайн помощта е на адрес:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Добавяне на група</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Изтриване на група</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Редактиране на група</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Смяна на паролата</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Изчистване на събитията</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Добавяне на хост</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Изтриване на хост</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Редактиране на хост</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Копиране на хост</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Работен плот</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Системна информация</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Добавяне на пространство</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Редактиране на пространство</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Изтриване на пространство</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Добавяне на потребител</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Редактиране на потребител</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Изтриване на потребител</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Прекъсване на връзката</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахване</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверка за обновления</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрия</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Одобряване</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Запазване...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Презареждане</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Създаване на резервно копие...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Възстановяване от резервно копие...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Автоматично опресняване на състоянието</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Изтриване на хостове</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Резервно копие на Fyrel (*.fyrel-backup);;Всички файлове (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Експортирането завърши успешно.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Рутерът е експортиран</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Експортирани хостове на рутера: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Експортирани локални групи: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Експортирани локални хостове: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Експортирани идентификационни данни: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Експортирани профили: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Импортирането завърши успешно.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Рутерът е импортиран</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Импортирани хостове на рутера: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Импортирани локални групи: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Импортирани локални хостове: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Импортирани идентификационни данни: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Импортирани профили: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Файлът не може да бъде записан.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Някои записи в базата данни са повредени. Поправете ги или ги изтрийте и опитайте отново.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Неуспешно създаване на резервното копие.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Файлът не може да бъде прочетен.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Файлът не е валидно резервно копие.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Неподдържана версия на файловия формат.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Файлът не може да бъде дешифриран с посочената парола.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Резервното копие не съдържа данни, затова нищо не е променено.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Неуспешно възстановяване от резервното копие.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Всичко, което се съхранява в момента, ще бъде изтрито и заменено със съдържанието на резервното копие. Синхронизираните данни на рутера и на другите устройства на акаунта, запазен в резервното копие, също ще бъдат заменени. Продължаване?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Всичко, което се съхранява в момента, ще бъде изтрито и заменено със съдържанието на резервното копие. Продължаване?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Базата данни не е достъпна.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Създаване на резервно копие</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Възстановяване от резервно копие</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Резервното копие е създадено в друга инсталация. Въведете главната парола, използвана там.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Данните на хоста са повредени. Редактирайте хоста и ги въведете отново.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Неуспешно извличане на информация за хоста от локалната база данни.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(копие)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Неуспешно добавяне на хоста в локалната база данни.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Наистина ли искате да изтриете хоста „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Наистина ли искате да изтриете %Ln хост?</numerusform>
            <numerusform>Наистина ли искате да изтриете %Ln хоста?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Хостът не може да бъде премахнат</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Неуспешно изтриване на %n от избраните хостове.</numerusform>
            <numerusform>Неуспешно изтриване на %n от избраните хостове.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Наистина ли искате да изтриете пространството „%1“?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Неуспешно изтриване на пространството.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Наистина ли искате да изтриете групата „%1“? Хостовете, присвоени към тази група или нейните подгрупи, ще бъдат преместени в корена на пространството.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Неуспешно изтриване на групата.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Типът сесия „%1“ не е достъпен за Бърза поддръжка.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отказване...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Проверка на резервното копие: %1 от %2 записа</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Четене на адресната книга...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Четене на адресната книга: %1 от %2 записа</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Четене на файла...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Записване на адресната книга...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Записване на файла...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Изтрити %1 от %2 хоста...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Изтриването беше отменено.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln от избраните хостове беше изтрит.</numerusform>
            <numerusform>%Ln от избраните хостове бяха изтрити.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Потвърждение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Прилагане</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отхвърляне</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Нулиране</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекратяване</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пренебрегване</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Възстановяване на стандартните</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Запазване на всички</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Да за всички</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Не за всички</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Неуспешно свързване със сървъра ретранслатор</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID на хоста</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Адрес на хоста</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Адрес на клиента</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Прехвърлено</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Продължителност</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Бездействие</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Процес на бездействие на системата</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Неизвестен процес</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Функции на работния плот</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Включване на звука</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Включване на клипборда</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Показване на формата на отдалечения курсор</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Показване на позицията на отдалечения курсор</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Изключване на ефектите на работния плот</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Изключване на тапета на работния плот</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Заключване на компютъра при прекъсване на връзката</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Блокиране на отдалеченото въвеждане</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Изпращане на клавишни комбинации</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Екран на работния плот</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Предпочитана разделителна способност:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Мащабиране на изображението до размера на прозореца от страната на хоста</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Запис на работния плот</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Автоматично започване на запис на сесиите при свързване</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Път за запис:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP връзки</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Разрешаване на директни връзки</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Разрешаване на UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Разрешаване на протокола PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Разрешаване на протокола NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Разрешаване на протокола UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Добавяне на профил...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Преименуване на профил...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Изтриване на профил</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Името не може да е празно.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Името е твърде дълго. Максималната дължина на името е %n символ.</numerusform>
            <numerusform>Името е твърде дълго. Максималната дължина на името е %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Вече съществува профил с това име.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средно</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високо</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Добавяне на профил</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Профилът не може да бъде добавен.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Неуспешно прочитане на профила.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Преименуване на профил</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Профилът не може да бъде преименуван.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Наистина ли искате да изтриете профила „%1“?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Профилът не може да бъде изтрит.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Избор на път</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Неуспешно прочитане на списъка с профили.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Профилът не може да бъде запазен.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Профилът е повреден. Поправете го или го изтрийте.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отказване...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Завършване преди затварянето на приложението...</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QuickConnectDialog</name>
    <message>
        <source>Quick Connect</source>
        <translation>Бързо свързване</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Свързване</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Име на хост, IP адрес или ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Въведен е невалиден адрес на хост.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Време на свързване</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Размер на пула</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Име на компютъра</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционна система</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Рутерът %1 не извърши двуфакторно удостоверяване. Влизането не е възможно.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Влезли сте като друг потребител. Синхронизирането на данни е изключено.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Потребител</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Адрес или име на компютъра на клиента</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, име на компютъра или адрес на хоста</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Нулиране на филтъра</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементи на страница:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Всички типове сесии</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n запис</numerusform>
            <numerusform>%n записа</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Запазване на файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON файлове (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Файлът не може да бъде отворен за запис.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Файлът не може да бъде записан.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементи на страница:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n клиент</numerusform>
            <numerusform>%n клиента</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Наистина ли искате да прекъснете връзката с клиента „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Наистина ли искате да прекъснете връзката с %n клиент?</numerusform>
            <numerusform>Наистина ли искате да прекъснете връзката с %n клиента?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Неуспешно прекъсване на връзката с %n от избраните клиенти.</numerusform>
            <numerusform>Неуспешно прекъсване на връзката с %n от избраните клиенти.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Запазване на файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON файлове (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Файлът не може да бъде отворен за запис.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Файлът не може да бъде записан.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Историята на събитията е изчистена.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Синхронизирането на данни ще бъде нулирано след свързване с рутера %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Свързване с рутера %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Твърде много неуспешни опити. Рутерът %1 ще приема кодове отново след около %2 мин.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Кодът не беше приет от рутера %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Рутерът %1 очаква двуфакторен код.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Връзката с рутера %1 е установена.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Версията на рутера %1 е по-нова от версията на клиента (%2 &gt; %3). Обновете клиента.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Мрежова грешка: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Връзката с рутера %1 е прекъсната.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Синхронизирането на данни е включено.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Ключът за синхронизиране не може да бъде отворен с паролата на акаунта. Влезте с текущата парола на устройство, което вече е синхронизирано.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Грешка при синхронизиране: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Рутерът върна невалиден отговор при синхронизирането.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Синхронизирането спря поради грешка на това устройство.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Потребителят на рутера %1 не може да бъде запазен. Синхронизирането на данни не работи при тази връзка.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Рутерът отхвърли заявката.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Неизвестна вътрешна грешка.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Невалиден ID на запис.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Подадени са невалидни данни.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Вече съществува запис с посоченото име.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Записът не е намерен. Списъкът може да е остарял.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Достъпът е отказан.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Данните на рутера са променени. Опреснете списъка и опитайте отново.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Връзката с рутера е загубена.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Хостът с посочения ID не е на линия.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Няма налични ретранслатори или пулът с ключове е празен.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Твърде много заявки за връзка. Опитайте отново по-късно.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Достигнато е ограничението за броя записи.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Неизвестен тип грешка.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Родителска група:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Показвано име</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавяне на група</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Редактиране на група</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Неуспешно получаване на списъка с групи.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Името на групата не може да е празно.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Неизвестна вътрешна грешка.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементи на страница:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n хост</numerusform>
            <numerusform>%n хоста</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Свойства на хоста</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Показвано име:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Пространство:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Група:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профил:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Използване на запазени идентификационни данни</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Потребителско име:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Идентификационни данни:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Неуспешно прочитане на списъка с профили.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Неуспешно прочитане на списъка с идентификационни данни.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Неуспешно прочитане на идентификационните данни на хоста.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Идентификационните данни на хоста са повредени. Въведете ги отново.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Неуспешно получаване на списъка с пространства.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Не е присвоен</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Неуспешно получаване на списъка с групи.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Въведете и потребителското име, и паролата или оставете и двете празни.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Неуспешно запазване на идентификационните данни.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Неуспешно запазване на профила.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>ID на хоста</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Показвано име</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционна система</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Нулиране на филтъра</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементи на страница:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Всички пространства</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Извън пространствата</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n хост</numerusform>
            <numerusform>%n хоста</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Наистина ли искате да прекъснете връзката с хоста „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Наистина ли искате да прекъснете връзката с %n хост?</numerusform>
            <numerusform>Наистина ли искате да прекъснете връзката с %n хоста?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Неуспешно прекъсване на връзката с %n от избраните хостове.</numerusform>
            <numerusform>Неуспешно прекъсване на връзката с %n от избраните хостове.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>Ще бъде изтрит %n хост.</numerusform>
            <numerusform>Ще бъдат изтрити %n хоста.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Изтриването на хост ще изтрие цялата му конфигурация за свързване с рутера, а приложението ще бъде деинсталирано от хоста. Тази операция е необратима. Наистина ли искате да го направите?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Неуспешно премахване на %n от избраните хостове.</numerusform>
            <numerusform>Неуспешно премахване на %n от избраните хостове.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Неуспешна проверка за обновления на %n от избраните хостове.</numerusform>
            <numerusform>Неуспешна проверка за обновления на %n от избраните хостове.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Запазване на файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON файлове (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Файлът не може да бъде отворен за запис.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Файлът не може да бъде записан.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Рутерът изпрати %1 реда за страница от %2; показани са само първите %2.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Прекъсване на връзката</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Наистина ли искате да прекъснете връзката с участника „%1“?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Наистина ли искате да прекъснете връзката с ретранслатора „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Наистина ли искате да прекъснете връзката с %n ретранслатор?</numerusform>
            <numerusform>Наистина ли искате да прекъснете връзката с %n ретранслатора?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Неуспешно прекъсване на връзката с %n от избраните ретранслатори.</numerusform>
            <numerusform>Неуспешно прекъсване на връзката с %n от избраните ретранслатори.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Запазване на файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON файлове (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Файлът не може да бъде отворен за запис.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Файлът не може да бъде записан.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Рутерът прие новата парола, но записът не беше обновен.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Рутерът не потвърди промяната. Запазената парола не е променена; ако рутерът е приложил промяната, влезте с новата.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Рутерът очаква двуфакторен код.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Въвеждане на код</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Събитие</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Двуфакторното удостоверяване е блокирано след твърде много неуспешни опити.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>За този рутер трябва да се настрои двуфакторно удостоверяване.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Настройване</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементи на страница:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Одобряването на хост ще му даде постоянен достъп до рутера. Наистина ли искате да одобрите хоста „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Одобряването на хостове ще им даде постоянен достъп до рутера. Наистина ли искате да одобрите %n хост?</numerusform>
            <numerusform>Одобряването на хостове ще им даде постоянен достъп до рутера. Наистина ли искате да одобрите %n хоста?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Неуспешно одобряване на хоста.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Неуспешно одобряване на %n от избраните хостове.</numerusform>
            <numerusform>Неуспешно одобряване на %n от избраните хостове.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Свойства на потребителя</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Парола (повторно):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Ниво на достъп:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Имейл:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Деактивиране на потребителския акаунт</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Нулиране на двуфакторното удостоверяване</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сесии</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Последна активност</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Изход от всички</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Мениджър</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никога</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Неуспешно получаване на списъка с потребители.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Потребителят е изтрит от друга конзола.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Щракнете двукратно, за да промените</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Рутерът пази запазения имейл адрес: адресът може да бъде променен, но не и премахнат.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>Имейл адресът е невалиден.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Потребителското име не може да е празно и може да съдържа само букви, цифри и символите _, -, ., @. То не може да се състои само от цифри.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Въведените пароли не съвпадат.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Паролата не може да е по-дълга от %n символ.</numerusform>
            <numerusform>Паролата не може да е по-дълга от %n символа.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Паролата не може да е по-кратка от %n символ.</numerusform>
            <numerusform>Паролата не може да е по-кратка от %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Въведената парола не отговаря на изискванията за сигурност!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Паролата трябва да съдържа малки и главни букви и цифри и не трябва да е по-кратка от %n символ.</numerusform>
            <numerusform>Паролата трябва да съдържа малки и главни букви и цифри и не трябва да е по-кратка от %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Искате ли да въведете друга парола?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Неизвестна вътрешна грешка при създаване или промяна на потребител.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Въведеното потребителско име вече съществува.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Нулирането на двуфакторното удостоверяване ще ви изведе от всички сесии и ще изисква повторна регистрация при следващото влизане. Продължаване?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Нулирането на двуфакторното удостоверяване ще изведе този потребител от всички сесии и ще изисква повторна регистрация при следващото влизане. Продължаване?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Токенът на текущата ви сесия.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Това е токенът на текущата ви сесия. Отмяната му ще прекъсне връзката ви. Продължаване?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Наистина ли искате да изведете този потребител от тази сесия?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Наистина ли искате да изведете този потребител от всички сесии?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементи на страница:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Неуспешно получаване на списъка с потребители.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n потребител</numerusform>
            <numerusform>%n потребители</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Не можете да изтриете вграден потребител.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Наистина ли искате да изтриете потребителя „%1“?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Неуспешно получаване на списъка с пространства.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Пространството е изтрито от друга конзола.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Неуспешно получаване на списъка с потребители.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Името на пространството не може да е празно.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Вече съществува пространство с посоченото име.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Пространството е променено от друга конзола. Списъците се опресняват – проверете промените и запазете отново.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Наистина ли искате да премахнете хоста от пространството?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Свойства на пространството</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Достъп</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Налични потребители</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Предоставяне на достъп на избрания потребител</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Отнемане на достъпа на избрания потребител</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Потребители с достъп</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Хостове</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Неприсвоени хостове</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Преместване на избрания хост в пространството</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Премахване на избрания хост от пространството</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Хостове в пространството</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Скриптът се изпълнява...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Скриптът приключи.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Търсене...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Адрес / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Рутер</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln резултат</numerusform>
            <numerusform>%Ln резултата</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Търсене…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>повече от %L1 резултата</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Монитор %1 (основен)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Монитор %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Целият работен плот</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Предстои продължаване</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Предстои пауза</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На пауза</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Работи</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Предстои стартиране</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Предстои спиране</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Спряна</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматично стартиране</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Стартиране при поискване</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Стартиране при зареждане</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Системно стартиране</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Работен плот</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Системна информация</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>Настройките имат незапазени промени. Инсталиране на обновлението без запазване?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Език:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Показвано име при свързване:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Въведете име или оставете полето празно</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Искане на потвърждение при затваряне на приложението</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Рутер</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Данните на рутера са повредени. Въведете ги отново.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Име на хост или IP адрес</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Ниво на достъп:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Потребителско име:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включен</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Синхронизиране на данните</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Нулиране на синхронизирането...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервно копие</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Създаване на резервни копия при стартиране на приложението</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Директория:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Съхраняване на резервните копия за:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Сигурност</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Заключване след неактивност:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Автоматично отключване при стартиране</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Смяна на главната парола...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Запазване на настройките</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP конектор</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Разрешаване на използването на MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Добавете тази команда към MCP сървърите на приложението с ИИ:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Разрешени типове сесии</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Автоматично потвърждаване на действията</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Разрешаване на вход със запазени идентификационни данни</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновяване</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Проверка за обновления при стартиране</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Канал за обновления:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Сървър за обновления:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Публичен ключ:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Смяна на сървъра за обновления...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверка за обновления</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Настройките имат незапазени промени. Затваряне на раздела без запазване?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 седмица</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 седмици</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 месец</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 месеца</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 година</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Мениджър</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Без заключване</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 минути</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минути</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 минути</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Избор на път</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Неуспешно запазване на настройките.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Новият език ще бъде приложен след рестартиране на приложението.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Неуспешно прочитане на рутера.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Въведен е невалиден адрес на рутер.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Потребителското име не може да е празно и може да съдържа само букви, цифри и символите _, -, . (точка).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Паролата не може да е празна.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Неуспешно запазване на рутера.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Синхронизираните данни на това устройство ще бъдат изпратени в хранилището на акаунта „%1“. Продължаване?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Синхронизираните данни на рутера и на другите устройства на акаунта ще бъдат заменени с данните на това устройство. Нулиране на синхронизирането?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Неуспешно нулиране на синхронизирането.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Автоматично отключване</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Въведете главната парола, за да се отключва приложението автоматично при стартиране.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Невалидна главна парола.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Базата данни не може да бъде отключена.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Автоматичното отключване не може да бъде включено.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Смяна на главната парола</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Въведете текущата си парола и изберете нова.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Невалидна текуща парола.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Някои записи в базата данни са повредени. Поправете ги или ги изтрийте и опитайте отново.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Паролата не може да бъде сменена.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Настройките ще бъдат приложени след рестартиране на приложението.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабилен</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Алфа</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>Настройките на проксито не могат да бъдат прочетени.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Въведен е невалиден адрес на прокси.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Локални</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Неуспешно прочитане на данните. Списъкът може да е остарял.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Паролата не може да е по-кратка от %n символ.</numerusform>
            <numerusform>Паролата не може да е по-кратка от %n символа.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Паролата не може да е по-дълга от %n символ.</numerusform>
            <numerusform>Паролата не може да е по-дълга от %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Въведената парола не отговаря на изискванията за сигурност!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Паролата трябва да съдържа малки и главни букви и цифри и не трябва да е по-кратка от %n символ.</numerusform>
            <numerusform>Паролата трябва да съдържа малки и главни букви и цифри и не трябва да е по-кратка от %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Искате ли да въведете друга парола?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Наистина ли искате да изтриете групата „%1“?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Групата не може да бъде премахната</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Смяна на паролата</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Смяна на паролата. Изчакване сесията да влезе отново...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Неуспешно преместване на групата.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>В избраната родителска група вече съществува група с това име.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>В избраната група вече съществува хост с това име.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Неуспешно преместване на хоста в избраната група.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n от избраните хостове не е преместен, защото в избраната група вече има хостове със същите имена.</numerusform>
            <numerusform>%n от избраните хостове не са преместени, защото в избраната група вече има хостове със същите имена.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Неуспешно преместване на %n от избраните хостове.</numerusform>
            <numerusform>Неуспешно преместване на %n от избраните хостове.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Неуспешно преместване на хостовете в избраната група.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Рутерът изпрати %1 пространства; показани са само първите %2.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Рутерът изпрати %1 групи на пространството „%2“; показани са само първите %3.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Преместване на хостове</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Преместени %1 от %2 хоста...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Преместването беше отменено.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln от избраните хостове беше преместен.</numerusform>
            <numerusform>%Ln от избраните хостове бяха преместени.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Пространствата на рутера съдържат общо повече от %1 групи; групите на %2 пространства не са показани изцяло.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>Рутер</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>Журнал за достъп</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Клиенти</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Одобрени хостове</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Бърза поддръжка</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Ретранслатори</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Неодобрени хостове</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Потребители</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издател</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Търсене в Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Име на процеса</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Локален адрес</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Локален порт</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Отдалечен адрес</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Отдалечен порт</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Състояние</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Доставчик на драйвера</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID на устройството</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Търсене в Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Показвано име</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип на стартиране</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Изпълним файл</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Първо</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последно</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Тип събития</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ниво</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID на събитието</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Източник</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Път до файла</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Брой заключвания</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Памет</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID на сесията</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Път</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Местоназначение</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрика</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Показвано име</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип на стартиране</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Изпълним файл</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копиране на реда</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копиране на името</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копиране на стойността</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Запазване (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Печат (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Опресняване (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML файл</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML файл (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Неуспешно запазване на файла: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Обобщение</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Хардуер</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процесор</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Дискове</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Видеоадаптери</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Монитори</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Принтери</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Опции на захранването</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Софтуер</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Драйвери</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Услуги</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Процеси</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензи</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мрежа</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Мрежови адаптери</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Маршрути</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Връзки</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Мрежови споделяния</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Отворени файлове</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционна система</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Променливи на средата</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Журнали на събитията</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Потребители</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Потребителски групи</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Хостът изпрати списък с повече от %1 елемента; показани са само първите %1.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Хостът изпрати списъци с повече от %1 елемента; от всеки са показани само първите %1.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Хостът изпрати списъци, по-дълги от това, което тази страница пази; от всеки са показани само първите елементи.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Хостът изпрати текст, по-дълъг от %1; показано е само началото му.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Хостът изпрати %1 текста, по-дълги от %2; от всеки е показано само началото.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Свойства на процесора</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кешове</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Набор от инструкции</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Функции за сигурност</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Функции за управление на захранването</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Функции за виртуализация</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Други функции</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуси</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Физически ядра</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Логически ядра</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Кеш за данни L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Кеш за инструкции L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кеш L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Асоциативност</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Напълно асоциативен</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-канален</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Размер на реда</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байта</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Набори</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Споделен от</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 нишки</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>Свойства на DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Дънна платка</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Кутия</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Процесори</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кешове</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Конектори на портове</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Системни слотове</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Вградени устройства</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM низове</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Опции за конфигурация</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Масиви памет</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Устройства памет</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Грешки в паметта</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Адреси на масиви памет</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Адреси на устройства памет</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Сензори за напрежение</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Охлаждащи устройства</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Температурни сензори</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Токови сензори</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Зареждане на системата</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Допълнителна информация</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM устройство</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Допълнителна информация за процесора</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Опис на фърмуера</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разни</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Платка %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Кутия %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Процесор %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кеш L%1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Порт %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Слот %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Устройство %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Масив %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Запис %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Диапазон %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Сензор %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Елемент %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Фърмуер %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Доставчик</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Дата на издаване</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Размер на ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Ревизия</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревизия на фърмуера</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Характеристики</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производител</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Инвентарен номер</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Местоположение в кутията</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Основна платка</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Изисква дъщерна платка</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Сменяем</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Заменяем</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Гореща смяна</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Наличие на ключалка</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU номер</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Състояние при зареждане</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Състояние на захранването</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Термично състояние</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Състояние на сигурността</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Височина</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Захранващи кабели</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Инсталирана</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Семейство</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Обозначение на цокъла</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Цокъл</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Тип цокъл</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напрежение</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Външна честота</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Максимална скорост</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Текуща скорост</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Брой ядра</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Активирани ядра</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Брой нишки</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Активирани нишки</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Каталожен номер</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Поддръжка на 64 бита</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Многоядрен</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Хардуерна нишка</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Защита от изпълнение</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Подобрена виртуализация</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Управление на мощността/производителността</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ниво</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Инсталиран размер</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Максимален размер</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Режим на работа</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Тип SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Поддържани типове SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Тип на корекцията на грешки</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Асоциативност</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорост</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включен</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>В цокъл</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Тип порт</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Вътрешно обозначение</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Тип вътрешен конектор</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Външно обозначение</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Тип външен конектор</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Ширина на шината за данни</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Текущо използване</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Дължина</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Адрес на шината</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Осигурени 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Осигурени 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Споделен</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME сигнал</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Горещо включване</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus сигнал</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Бифуркация</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Екземпляр на типа</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Низ %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Опция %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Употреба</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Корекция на грешки</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Максимален капацитет</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Брой устройства</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Банка</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Подробности за типа</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Форм-фактор</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Технология</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Конфигурирана скорост</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Обща ширина</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 бита</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Ширина на данните</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Ранг</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Минимално напрежение</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Максимално напрежение</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Конфигурирано напрежение</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия на фърмуера</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Енергонезависим размер</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Енергозависим размер</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Размер на кеша</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Логически размер</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Грануларност</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Синдром на доставчика</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Адрес на масива памет</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Адрес на устройството</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разделителна способност</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байта</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Масив</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Начален адрес</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Краен адрес</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Ширина на дяла</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Позиция на реда в дяла</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Позиция на преплитане</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Дълбочина на преплетените данни</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Номинална стойност</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Максимална стойност</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Минимална стойност</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точност</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Група на охлаждащия модул</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Номинална скорост</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 об./мин</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Състояние на зареждането</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Препратен манипулатор</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Препратено отместване</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID на доставчика</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Версия на спецификацията</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Конфигурируем от фърмуера</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Конфигурируем от софтуер</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Конфигурируем от OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процесор</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Формат на версията</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Най-ниска поддържана версия</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Формат на ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер на образа</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Може да се обновява</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Защитен срещу запис</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Компонент %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Свързани компоненти</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Версия на SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Структури</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Размер на структурите</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Предстои продължаване</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Предстои пауза</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На пауза</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Работи</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Предстои стартиране</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Предстои спиране</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Спряна</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматично стартиране</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Стартиране при поискване</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Стартиране при зареждане</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Системно стартиране</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Път</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модел</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревизия на фърмуера</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Тип шина</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Тип носител</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Твърдотелен</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Въртящ се</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Скорост на въртене</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об./мин</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Размер на кеша</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Сменяем</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Сигурност</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Успешен одит</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Неуспешен одит</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Хостът изпрати повече събития от поисканите %1; показани са само първите %1.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Собственик</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Продуктов ключ</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID на продукта</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Версия на лиценза</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Тип лиценз</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Неизвестно поле</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Пълно име</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Домашна директория</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Изтекла парола</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Паролата не изтича</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Последно влизане</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никога</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Групи</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Име на монитора</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Име на производителя</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID на монитора</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Версия на EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Дата на производство</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Седмица %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гама</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер на образа</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 см</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Размер по диагонал</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разделителна способност</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Хоризонтална честота</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Вертикална честота</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Пикселна честота</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Максимална пикселна честота</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Тип на входния сигнал</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Поддържани функции</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Поддържани видеорежими</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Аналогов</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифров</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Име на адаптера</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Тип интерфейс</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Скорост на връзката</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC адрес</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP е включен</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP сървър</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP сървър №%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Адрес №%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Шлюз №%1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Локален път</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Текущи използвания</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Максимум използвания</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Без ограничение</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Име на устройството</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производител</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Дата на производство</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Уникален ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Проектен капацитет</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Капацитет при пълен заряд</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Износване</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Текущ капацитет</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напрежение</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Зарежда се</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критично</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Разрежда се</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Захранване от мрежата</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Източник на захранване</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Състояние на батерията</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Заряд на батерията в проценти</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Пълно време на работа на батерията</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Оставащо време на работа на батерията</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Батерия №%1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>DC батерия</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>AC мрежа</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високо</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Няма батерия</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Драйвер</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Споделен</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Име на споделянето</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Брой задания</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Неизвестен процес</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Процес на бездействие на системата</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Предстои продължаване</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Предстои пауза</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На пауза</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Работи</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Предстои стартиране</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Предстои спиране</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Спряна</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматично стартиране</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Стартиране при поискване</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Стартиране при зареждане</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Системно стартиране</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Най-лошо</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Праг</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Необработено</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Данни за състоянието</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Не е налично</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Неизвестен атрибут</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Винаги преминава</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Стойността е нормална</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Предупреждение. Стойността предвещава повреда</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Предупреждение. Стойността не е нормална</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Резервният капацитет е под прага</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Температурата е извън работния диапазон</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Надеждността е влошена</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Носителят е в режим само за четене</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Отказ на устройството за резервно захранване на енергозависимата памет</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Областта с постоянна памет е ненадеждна</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Критично предупреждение</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Температурен сензор %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Наличен резерв</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Праг на наличния резерв</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Използван процент</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Прочетени данни</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Записани данни</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Команди за четене от хоста</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Команди за запис от хоста</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Време на заетост на контролера</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Цикли на включване</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Време на работа</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Небезопасни изключвания</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Грешки на носителя</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Записи в журнала за грешки</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Време при предупредителна температура</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Време при критична температура</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домейн</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Работна група</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Време на работа</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютър</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Версия на хоста</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Версия на клиента</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Версия на рутера</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Информация за Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Лицензен ключ</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Дата на инсталиране</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Последен потребител</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционна система</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производител</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модел</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Дънна платка</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Доставчик</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуси</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Ядра</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Нишки</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процесор</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорост</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Инсталирана</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Памет</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 свободни)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Логически дискове</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetVideoAdapters</name>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Низ на адаптера</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Низ на BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Тип чип</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Тип DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Шина %1, устройство %2, функция %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Размер на паметта</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Използвана памет</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Размер на споделената памет</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Използвана споделена памет</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Честота на паметта</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Дата на драйвера</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Версия на драйвера</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Доставчик на драйвера</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Модел на драйвера</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Максимална температура</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Скорост на вентилатора</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об./мин</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Максимална скорост на вентилатора</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Консумирана мощност</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Системна информация</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Диспечер на задачите</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Процеси</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID на процеса</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID на сесията</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Памет (частен работен набор)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Памет (работен набор)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Памет (пиков работен набор)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Памет (промяна на работния набор)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Нишки</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Път до образа</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Прекратяване на задачата</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Услуги</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Тип на стартиране</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Потребители</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Име на клиента</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Име на сесията</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Прекъсване на връзката</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Излизане на потребителя</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Стартиране</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Спиране</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високо</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средно</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Процеси: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Натоварване на ЦП: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Физическа памет: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Наистина ли искате да прекратите процеса „%1“?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Наистина ли искате да прекъснете връзката на сесията на потребителя „%1“?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Наистина ли искате да прекратите сесията на потребителя „%1“?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Скорост на обновяване</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Нарушение на комуникационния протокол.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Грешно потребителско име или парола.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Криптографска грешка (шифроването или дешифрирането на съобщението е неуспешно).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Посоченият тип сесия не е разрешен за потребителя.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Версията на приложението, към което се свързвате, е по-стара от минималната поддържана версия.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Възникна мрежова грешка (например мрежовият кабел е изваден случайно).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Връзката беше отказана от отсрещната страна (или времето изтече).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Отдалеченият хост затвори връзката.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Адресът на хоста не е намерен.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Времето за операцията на сокета изтече.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Посоченият адрес вече се използва и е зададен като изключителен.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Посоченият адрес не принадлежи на хоста.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Прокси сървърът изисква удостоверяване или идентификационните данни са грешни.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Прокси сървърът отказа връзката или изпрати невалиден отговор.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Прокси сървърът не успя да се свърже с целевия хост.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Възникна неизвестна грешка.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Час на стартиране на услугата</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Стартирания на услугата за 7 дни</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Канал за обновления</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Сървър за обновления</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Автоматични обновления</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включен</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Честота на проверка за обновления</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Последна проверка за обновления</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Резултат от последната проверка за обновления</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Връзки</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Последна входяща връзка</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Успешни влизания за 7 дни</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Успешни влизания от стартирането на услугата</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Неуспешни влизания за 7 дни</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Неуспешни влизания от стартирането на услугата</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Рутер</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Връзки за 7 дни</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Връзки от стартирането на услугата</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Потребители</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Общо потребители</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Активирани потребители</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Сигурност</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Защита на настройките с парола</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Включена</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Изключена</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никога</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 или повече</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Веднъж дневно</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Веднъж седмично</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Веднъж месечно</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>На всеки %n ден</numerusform>
            <numerusform>На всеки %n дни</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабилен</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Алфа</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>Няма обновления</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Неуспешна проверка</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Неподдържан пакет</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Неуспешно изтегляне</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Повреден пакет</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Неуспешна инсталация</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Инсталацията започна</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Инсталацията е успешна</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметър</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
</context>
<context>
    <name>TempHostListModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Име на компютъра</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционна система</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Време на свързване</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Поставяне</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избиране на всичко</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Въведете потребителското си име и парола, за да се удостоверите на отдалечения компютър.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Неуспешно удостоверяване.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Невалидно потребителско име или парола.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Двуфакторно удостоверяване</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Въведете 6-цифрения код от приложението за удостоверяване.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Предишният код не беше приет.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Включване на двуфакторно удостоверяване</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Отворете приложение за удостоверяване с TOTP (Google Authenticator, Microsoft Authenticator или друга съвместима алтернатива) и добавете нов акаунт, като сканирате QR кода по-долу. Ако сканирането на QR код не е възможно, въведете ключа за настройка в приложението.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Ключ за настройка:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Въведете 6-цифрения код, показан от приложението, за потвърждение:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Предишният код не беше приет.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Отключване</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Създаване на база данни</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Преименуване на базата данни</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Изтриване на базата данни</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Потвърждаване на паролата</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Отваряне на база данни</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Базата данни вече е отворена.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Главната парола на тази база данни не е зададена.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Базата данни е отворена в друг прозорец. Затворете го, за да преименувате базата данни.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Въведете новото име на базата данни.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Базата данни е отворена в друг прозорец. Затворете го, за да изтриете базата данни.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Базата данни „%1“ ще бъде изтрита заедно с всички записи и настройки.
Изтриване на базата данни?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Базата данни не може да бъде преместена в кошчето. Изтриване за постоянно?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Базата данни не може да бъде изтрита.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>База данни №1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Базата данни не може да бъде отворена.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Невалидна главна парола.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Базата данни не може да бъде отключена.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Паролите не съвпадат.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Базата данни не може да бъде създадена.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Базата данни не може да бъде преименувана.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Въведете главната парола, за да отключите базата данни.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Главната парола на тази база данни е запомнена на този компютър.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Въведете името и главната парола на новата база данни.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>База данни без име</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (отворена)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Името не може да е празно.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Името е твърде дълго. Максималната дължина на името е %n символ.</numerusform>
            <numerusform>Името е твърде дълго. Максималната дължина на името е %n символа.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Вече съществува база данни с това име.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Обновяване</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Проверка за обновления</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Текуща версия:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Налична версия:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Описание на обновлението:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Изтегля се обновление...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Обновяване сега!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Получаване на информация...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Инсталирайте обновлението сами: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Ще бъде изтеглено обновление. След приключване на изтеглянето приложението ще се затвори автоматично.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Всички свързани сесии ще бъдат прекратени. Не можете да установите връзка, докато обновлението не завърши.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Всички незапазени данни ще бъдат загубени.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продължаване?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Няма налични обновления.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Грешка при получаване на информация за обновлението.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Възникна грешка при изтегляне на обновлението: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Изтегленият файл е повреден.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Възникна грешка при инсталиране на обновлението.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Инсталиране на обновлението. Моля, изчакайте.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Изтегляне на обновлението</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Сървър за обновления</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Сървър за обновления:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Публичен ключ:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Ако не е посочен сървър за обновления, се използва стандартният. Ако не е посочен публичен ключ, се използва вграденият.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Въведен е невалиден адрес на сървъра за обновления.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Въведете адреса на сървъра за обновления.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Въведен е невалиден публичен ключ.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Неуспешно запазване на сървъра за обновления.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;няма потребител&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активна</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Свързана</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Заявка за свързване</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Сянка</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Прекъсната</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Неактивна</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Слушане</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Нулирана</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Неработеща</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Инициализиране</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Мениджър</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включен</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Типове сесии</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Директорията за видеозаписа не може да бъде създадена.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Файлът за видеозаписа не може да бъде създаден.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Възникна грешка при записване на видеото.</translation>
    </message>
</context>
</TS>
