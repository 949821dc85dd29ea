<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Разработчики Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Служебная информация</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Пожертвовать!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Версия: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client — свободное программное обеспечение, распространяемое по лицензии GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Копию лицензии можно получить здесь:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Переводы лицензии GNU GPL можно получить здесь:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Домашняя страница:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>Страница на GitHub:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Разработчики</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Переводчики</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Сторонние компоненты</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Графика и изображения</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Значки: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>разработчики Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Путь: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Каталог журналов: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Файл журнала: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Информация о сборке</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Ветка Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Коммит Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Компиляция</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Дата компиляции: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Время компиляции: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Обнаруженные проблемы</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Проблем не обнаружено</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Информация о версиях</translation>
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
        <translation>Время</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Тип сеанса</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Адрес клиента</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Компьютер клиента</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Версия клиента</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>ОС клиента</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID хоста</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Компьютер хоста</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Адрес хоста</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Введён неверный путь к папке.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Внутренняя память</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-карта</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Оптический привод</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Съёмный диск</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Жёсткий диск</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Сетевой диск</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM-диск</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Папка рабочего стола</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Корневой каталог</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Папка загрузок</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Папка изображений</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Папка документов</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Папка камеры</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Неизвестный диск</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
            <numerusform>Пароль не может быть короче %n символа.</numerusform>
            <numerusform>Пароль не может быть короче %n символов.</numerusform>
            <numerusform>Пароль не может быть короче %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Введённый пароль не соответствует требованиям безопасности!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символа.</numerusform>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символов.</numerusform>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Хотите ввести другой пароль?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Авторизация</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Ввести имя пользователя и пароль</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Подключение по одноразовому паролю</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Использовать сохранённые учётные данные</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Учётные данные:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Сохранить данные для входа</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Fyrel Чат</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Отправить сообщение</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Сохранить чат...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Очистить чат</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Пользователь %1 присоединился к чату (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Пользователь %1 покинул чат (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 печатает...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Пользователь %1 не вошёл в систему (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Пользователь %1 вошёл в систему (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Нет подключённых пользователей (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Сообщение слишком длинное. Максимальная длина сообщения — %n символ.</numerusform>
            <numerusform>Сообщение слишком длинное. Максимальная длина сообщения — %n символа.</numerusform>
            <numerusform>Сообщение слишком длинное. Максимальная длина сообщения — %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Файлы TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не удалось открыть файл для записи.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Не удалось создать резервную копию в каталоге «%1».</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Не удалось создать резервную копию. Некоторые записи базы данных повреждены. Исправьте или удалите их.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Не удалось создать резервную копию.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Не удалось перенести адресную книгу в новый формат. Старая адресная книга не изменена, при следующем запуске будет сделана новая попытка. Подробности в журнале.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Показать диалог выбора базы данных.</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Не удаётся открыть дисплей. Для Fyrel Client нужен графический сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Имя компьютера</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Время подключения</translation>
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
        <translation>Операционная система</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Указанный маршрутизатор недоступен.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Данные маршрутизатора повреждены. Измените маршрутизатор и введите его заново.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Указанный маршрутизатор не в сети.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Запрос подключения к хосту...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Предложение подключения получено.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Ошибка запроса подключения через маршрутизатор.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Сеанс запущен.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Подключение к хосту %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Подключение к хосту %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Хост пока недоступен. Ожидание переподключения...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Версия хоста новее версии клиента (%1 &gt; %2). Пожалуйста, обновите приложение.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Истекло время ожидания переподключения к хосту.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Учётные данные</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символ.</numerusform>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символа.</numerusform>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Недопустимое имя пользователя.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Имя пользователя не может быть пустым и может содержать только буквы, цифры и символы «_», «-», «.».</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Введите имя пользователя, например %1. На компьютере в домене это учётная запись домена.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Для учётной записи другого домена добавьте домен, например %1 или %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Для локальной учётной записи на компьютере в домене добавьте %1 перед именем, например %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Учётные данные Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Учётные данные ОС</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Добавить учётные данные</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Изменить учётные данные</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Не удалось добавить учётные данные</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Не удалось изменить учётные данные</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Не удалось прочитать учётные данные.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Учётные данные повреждены. Введите их заново.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Экспорт учётных данных</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Выберите учётные данные для экспорта и введите пароль. Файл будет зашифрован, и для импорта потребуется тот же пароль.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Не удалось прочитать учётные данные.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Учётные данные Fyrel (*.fyrel-credentials);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Экспорт успешно завершён.
Экспортировано учётных данных: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Не удалось экспортировать учётные данные.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Чтение учётных данных...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Запись файла учётных данных...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Импорт учётных данных</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Выберите файл, введите пароль, с которым он был экспортирован, и откройте его. Отмеченные учётные данные будут импортированы, а уже существующие — заменены.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Файл не является допустимым файлом учётных данных.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Неподдерживаемая версия формата файла.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Не удалось расшифровать файл указанным паролем.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Не удалось импортировать учётные данные.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Учётные данные Fyrel (*.fyrel-credentials);;Все файлы (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Существуют</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Не удалось записать учётные данные «%1». Импорт прерван.
Добавлено учётных данных: %2
Заменено учётных данных: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Импорт успешно завершён.
Добавлено учётных данных: %1
Заменено учётных данных: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Чтение файла учётных данных...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Импорт учётных данных...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Импорт учётных данных: %1 из %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Импорт отменён.
Добавлено учётных данных: %1
Заменено учётных данных: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Учётные данные ОС</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Учётные данные Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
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
        <translation>Не выбрано</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Текущий пароль:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Подтверждение пароля:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Введите текущий пароль.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Экспорт учётных данных...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Импорт учётных данных...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Добавить учётные данные</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Изменить учётные данные</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Удалить учётные данные</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Вы действительно хотите удалить учётные данные «%1»?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Не удалось удалить учётные данные.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Не удалось прочитать данные. Список может быть устаревшим.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Закрепить панель</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Автоматический размер</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Автоматический размер окна</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Переключиться в полноэкранный режим или обратно</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Автоматическая прокрутка</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Отправлять сочетания клавиш</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Отправить Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Дополнительное меню</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Сохранить снимок экрана...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Управление питанием</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Выход из системы</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Информация о системе</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Закрыть сеанс</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Свернуть окно</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Перезагрузка (безопасный режим)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Перезагрузить в безопасном режиме</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Вставить буфер обмена как нажатия клавиш</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Диспетчер задач</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Отправить сочетание клавиш</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Сменить сеанс</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Выбор разрешения</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Сценарии</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Вы действительно хотите выключить удалённый компьютер?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Вы действительно хотите перезагрузить удалённый компьютер?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Вы действительно хотите перезагрузить удалённый компьютер в безопасном режиме?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Вы действительно хотите завершить сеанс пользователя на удалённом компьютере?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Вы действительно хотите заблокировать сеанс пользователя на удалённом компьютере?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Вы действительно хотите запустить «%1» на удалённом компьютере?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Ждать хост</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Сеанс %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Сеанс %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Сеанс приостановлен удалённым пользователем</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Сеанс временно недоступен</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Сеанс недоступен окончательно</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Ожидание подтверждения захвата экрана удалённым пользователем</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Экран удалённого устройства заблокирован</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Ошибка при получении видеопотока: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Срок действия пароля истёк.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Учётная запись заблокирована.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Учётная запись отключена.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>Изображение PNG (*.png);;Изображение BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Не удалось запустить скрипт на удалённом компьютере.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>На удалённом компьютере уже выполняется другой скрипт. Дождитесь его завершения и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Нет для всех</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Успешно завершено</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Нет вошедшего в систему пользователя</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Недопустимый запрос</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Недопустимое имя каталога или файла</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Путь уже существует</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Диски не найдены</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Не удалось открыть файл для чтения</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Не удалось создать или заменить файл</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Не удалось записать в файл</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Не удалось прочитать файл</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Диск не готов</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Неизвестный код ошибки</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Путь в выбранных папках длиннее %L1 символов.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Выбранные папки содержат более %L1 файлов и папок.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Имена в выбранных папках в сумме длиннее %L1 символов.</translation>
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
        <translation>Имя</translation>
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
        <translation>Изменён</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Имя не может содержать символы %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Перейти в родительскую папку (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Обновить (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Создать новую папку</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Удалить выбранные объекты (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Отправить выбранные объекты (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Не удалось получить список дисков: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Не удалось получить список файлов: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Не удалось создать папку: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Не удалось переименовать объект: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>Выбрано объектов: %1</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Отправить	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Удалить	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Создать папку</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Имя папки не может быть пустым.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Имя содержит недопустимые символы.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Вы действительно хотите удалить выбранные объекты?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Удаление файлов</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Текущая задача:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Создание списка файлов для удаления...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Удаление:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Отмена удаления файлов.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Удаление объектов.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>При получении списка файлов произошла ошибка: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Не удалось удалить &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Пропустить все</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Текущая задача:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Создание списка файлов для копирования...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Откуда:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Куда:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Объект:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Отмена передачи файлов.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Копирование объектов.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Пропустить все</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>При создании очереди файлов для копирования произошла ошибка</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Не удалось создать папку &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Не удалось создать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Не удалось открыть файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Не удалось записать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Недостаточно свободного места на диске для &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Неизвестный тип ошибки при копировании файлов</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Локальный компьютер</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Удалённый компьютер</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Ошибка сеанса: %1</translation>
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
        <translation>КБ</translation>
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
        <translation>КБ/с</translation>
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
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Данные роутера повреждены. Измените роутер и введите их заново.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Хост доступен через роутер, но роутер не настроен. Добавьте роутер или введите адрес хоста вместо его ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Не удалось прочитать роутер.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Роутер выключен. Включите его в настройках роутера, чтобы подключиться к этому хосту.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>У хоста неверный адрес.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID хоста</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Имя компьютера</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пространство</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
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
        <translation>Последнее подключение</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Последнее изменение</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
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
        <translation>Обновить</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Хост ещё не сообщал телеметрию.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Не удалось прочитать телеметрию хоста.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Телеметрия хоста в более новом формате. Обновите клиент, чтобы просмотреть её.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Слишком длинное имя. Максимальная длина имени %n символ.</numerusform>
            <numerusform>Слишком длинное имя. Максимальная длина имени %n символа.</numerusform>
            <numerusform>Слишком длинное имя. Максимальная длина имени %n символов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Слишком длинный комментарий. Максимальная длина комментария %n символ.</numerusform>
            <numerusform>Слишком длинный комментарий. Максимальная длина комментария %n символа.</numerusform>
            <numerusform>Слишком длинный комментарий. Максимальная длина комментария %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Введён неверный адрес хоста.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Имя пользователя не может быть пустым и может содержать только буквы, цифры и символы &quot;_&quot;, &quot;-&quot;, &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Введите и имя пользователя, и пароль или оставьте оба поля пустыми.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Родительская группа:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Не удалось прочитать группу.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Не удалось прочитать список групп.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальные</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>В выбранной родительской группе уже есть группа с таким именем.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Не удалось добавить группу</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Не удалось изменить группу</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Не удалось прочитать данные. Список может быть устаревшим.</translation>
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
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Адрес / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Имя хоста, IP-адрес или ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Использовать сохранённые учётные данные</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Учётные данные:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Добавить хост</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Изменить хост</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Не удалось прочитать список учётных данных.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Не удалось прочитать список профилей.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Не удалось прочитать данные из локальной базы.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>В выбранной группе уже есть хост с таким именем.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Не удалось добавить хост</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Не удалось изменить хост</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Не удалось прочитать список групп.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальные</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Не удалось получить данные хоста из локальной базы.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Данные хоста повреждены. Введите их заново.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Адрес / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Последнее подключение</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущен</translation>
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
        <translation>Правка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Тип сеанса</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Быстрое подключение...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Учётные данные...</translation>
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
        <translation>MCP-коннектор</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Сменить базу данных...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Поле поиска</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Крупные значки</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Открывать сеансы во вкладках</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Онлайн-справка...</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Не удаётся открыть веб-браузер. Онлайн-справка находится по адресу:
%1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Вы действительно хотите закрыть приложение?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Закройте все сеансы, чтобы сменить базу данных.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Закройте все диалоги, чтобы сменить базу данных.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Закройте все сеансы, чтобы заблокировать приложение.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Закройте все диалоги, чтобы заблокировать приложение.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>В настройках есть несохранённые изменения. Заблокировать приложение без сохранения?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>В настройках есть несохранённые изменения. Сменить базу данных без сохранения?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>В настройках есть несохранённые изменения. Закрыть приложение без сохранения?</translation>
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
        <translation>MCP-коннектор уже используется другим окном приложения.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Не удалось включить MCP-коннектор.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Неизвестное приложение</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP-коннектор. Подключено: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - ИИ подключён</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Учётные данные</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Очистить события</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Добавить хост</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Удалить хост</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Изменить хост</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Копировать хост</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Информация о системе</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Добавить пространство</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Изменить пространство</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Удалить пространство</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрия</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Одобрить</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Создать резервную копию...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Восстановить из резервной копии...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Автообновление состояния</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Удалить хосты</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Резервная копия Fyrel (*.fyrel-backup);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Экспорт успешно завершён.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Роутер экспортирован</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Экспортировано хостов роутера: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Экспортировано локальных групп: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Экспортировано локальных хостов: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Экспортировано учётных данных: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Экспортировано профилей: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Импорт успешно завершён.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Роутер импортирован</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Импортировано хостов роутера: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Импортировано локальных групп: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Импортировано локальных хостов: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Импортировано учётных данных: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Импортировано профилей: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Не удаётся записать файл.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Некоторые записи базы данных повреждены. Исправьте или удалите их и повторите попытку.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Не удалось создать резервную копию.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Файл не является резервной копией.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Неподдерживаемая версия формата файла.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Не удаётся расшифровать файл с указанным паролем.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Резервная копия не содержит данных, поэтому ничего не изменено.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Не удалось восстановить данные из резервной копии.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Все сохранённые сейчас данные будут удалены и заменены содержимым резервной копии. Синхронизированные данные на роутере и на других устройствах учётной записи, сохранённой в резервной копии, также будут заменены. Продолжить?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Все сохранённые сейчас данные будут удалены и заменены содержимым резервной копии. Продолжить?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>База данных недоступна.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Восстановить из резервной копии</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Резервная копия создана в другой установке. Введите мастер-пароль, который использовался там.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Данные хоста повреждены. Измените хост и введите их заново.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Не удалось получить данные хоста из локальной базы.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(копия)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Не удалось добавить хост в локальную базу.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Вы действительно хотите удалить хост &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Вы действительно хотите удалить %Ln хост?</numerusform>
            <numerusform>Вы действительно хотите удалить %Ln хоста?</numerusform>
            <numerusform>Вы действительно хотите удалить %Ln хостов?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Не удалось удалить хост</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Не удалось удалить %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось удалить %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось удалить %n из выбранных хостов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Вы действительно хотите удалить пространство &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Не удалось удалить пространство.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Вы действительно хотите удалить группу &quot;%1&quot;? Хосты этой группы и её подгрупп будут перемещены в корень пространства.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Не удалось удалить группу.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Тип сеанса «%1» недоступен для быстрой поддержки.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена операции...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Проверка резервной копии: %1 из %2 записей</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Чтение адресной книги...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Чтение адресной книги: %1 из %2 записей</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Чтение файла...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Запись адресной книги...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Запись файла...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Удалено хостов: %1 из %2...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Удаление отменено.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>Удалён %Ln из выбранных хостов.</numerusform>
            <numerusform>Удалено %Ln из выбранных хостов.</numerusform>
            <numerusform>Удалено %Ln из выбранных хостов.</numerusform>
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
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Нет для всех</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Не удалось подключиться к серверу-ретранслятору</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID хоста</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Адрес хоста</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Адрес клиента</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Передано</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Простой</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Бездействие системы</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Неизвестный процесс</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Функции рабочего стола</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Включить буфер обмена</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Показывать форму удалённого курсора</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Показывать положение удалённого курсора</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Отключить эффекты рабочего стола</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Отключить обои рабочего стола</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Блокировать компьютер при отключении</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Блокировать удалённый ввод</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Отправлять сочетания клавиш</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Экран рабочего стола</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Предпочтительное разрешение:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Масштабировать изображение до размера окна на стороне хоста</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Запись рабочего стола</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Автоматически начинать запись сеансов при подключении</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Путь записи:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP-соединения</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Разрешить прямые соединения</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Разрешить UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Разрешить протокол PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Разрешить протокол NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Разрешить протокол UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Добавить профиль...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Переименовать профиль...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Удалить профиль</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символ.</numerusform>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символа.</numerusform>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Профиль с таким именем уже существует.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Добавить профиль</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Не удалось добавить профиль.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Не удалось прочитать профиль.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Переименовать профиль</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Не удалось переименовать профиль.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Вы действительно хотите удалить профиль «%1»?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Не удалось удалить профиль.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Выберите путь</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Не удалось прочитать список профилей.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Не удалось сохранить профиль.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Профиль повреждён. Исправьте или удалите его.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена операции...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Завершение работы перед выходом из приложения...</translation>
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
        <translation>Быстрое подключение</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Имя хоста, IP-адрес или ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Введён неверный адрес хоста.</translation>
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
        <translation>Время подключения</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Размер пула</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Имя компьютера</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Маршрутизатор %1 не выполнил двухфакторную аутентификацию. Вход невозможен.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Выполнен вход под другим пользователем. Синхронизация данных выключена.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Адрес или имя компьютера клиента</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, имя компьютера или адрес хоста</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Сбросить фильтр</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Элементов на странице:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Все типы сеансов</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не удалось открыть файл для записи.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Элементов на странице:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n клиент</numerusform>
            <numerusform>%n клиента</numerusform>
            <numerusform>%n клиентов</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Вы действительно хотите отключить клиента «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Вы действительно хотите отключить %n клиента?</numerusform>
            <numerusform>Вы действительно хотите отключить %n клиентов?</numerusform>
            <numerusform>Вы действительно хотите отключить %n клиентов?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Не удалось отключить %n из выбранных клиентов.</numerusform>
            <numerusform>Не удалось отключить %n из выбранных клиентов.</numerusform>
            <numerusform>Не удалось отключить %n из выбранных клиентов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не удалось открыть файл для записи.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>История событий очищена.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Синхронизация данных будет сброшена после подключения к маршрутизатору %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Подключение к маршрутизатору %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Слишком много неудачных попыток. Маршрутизатор %1 снова примет коды примерно через %2 мин.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Маршрутизатор %1 не принял код.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Маршрутизатор %1 ожидает двухфакторный код.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Соединение с маршрутизатором %1 установлено.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Версия маршрутизатора %1 новее версии клиента (%2 &gt; %3). Обновите клиент.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Сетевая ошибка: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Отключено от маршрутизатора %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Синхронизация данных включена.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Ключ синхронизации не удаётся открыть паролем учётной записи. Войдите с текущим паролем на устройстве, которое уже синхронизировано.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Ошибка синхронизации: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Маршрутизатор вернул недопустимый ответ на синхронизацию.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Синхронизация остановлена из-за ошибки на этом устройстве.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Не удалось сохранить пользователя маршрутизатора %1. Синхронизация данных в этом подключении не работает.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Маршрутизатор отклонил запрос.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Неизвестная внутренняя ошибка.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Неверный идентификатор записи.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Переданы неверные данные.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Запись с указанным именем уже существует.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Запись не найдена. Возможно, список устарел.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Данные на маршрутизаторе изменились. Обновите список и повторите попытку.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Соединение с маршрутизатором потеряно.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Хост с указанным ID не в сети.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Нет доступных ретрансляторов или пул ключей пуст.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Слишком много запросов на подключение. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Достигнуто ограничение на количество записей.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Неизвестный тип ошибки.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Родительская группа:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Не удалось получить список групп.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Имя группы не может быть пустым.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Неизвестная внутренняя ошибка.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Элементов на странице:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n хост</numerusform>
            <numerusform>%n хоста</numerusform>
            <numerusform>%n хостов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Свойства хоста</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Отображаемое имя:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Пространство:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Использовать сохранённые учётные данные</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Учётные данные:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Не удалось прочитать список профилей.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Не удалось прочитать список учётных данных.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Не удалось прочитать учётные данные хоста.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Учётные данные хоста повреждены. Введите их заново.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Не удалось получить список пространств.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Не назначено</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Не удалось получить список групп.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Введите и имя пользователя, и пароль или оставьте оба поля пустыми.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Не удалось сохранить учётные данные.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Не удалось сохранить профиль.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>ID хоста</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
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
        <translation>Сбросить фильтр</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Элементов на странице:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Все пространства</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Вне пространств</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n хост</numerusform>
            <numerusform>%n хоста</numerusform>
            <numerusform>%n хостов</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Вы действительно хотите отключить хост «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Вы действительно хотите отключить %n хост?</numerusform>
            <numerusform>Вы действительно хотите отключить %n хоста?</numerusform>
            <numerusform>Вы действительно хотите отключить %n хостов?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Не удалось отключить %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось отключить %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось отключить %n из выбранных хостов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>Будет удалён %n хост.</numerusform>
            <numerusform>Будут удалены %n хоста.</numerusform>
            <numerusform>Будут удалены %n хостов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>При удалении хоста будет удалена вся его конфигурация для подключения к маршрутизатору, а приложение на хосте будет удалено. Эту операцию нельзя отменить. Вы действительно хотите это сделать?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Не удалось удалить %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось удалить %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось удалить %n из выбранных хостов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Не удалось проверить обновления на %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось проверить обновления на %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось проверить обновления на %n из выбранных хостов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не удалось открыть файл для записи.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Маршрутизатор прислал %1 строк на страницу из %2; показаны только первые %2.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Вы действительно хотите отключить соединение «%1»?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Вы действительно хотите отключить ретранслятор «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Вы действительно хотите отключить %n ретранслятор?</numerusform>
            <numerusform>Вы действительно хотите отключить %n ретранслятора?</numerusform>
            <numerusform>Вы действительно хотите отключить %n ретрансляторов?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Не удалось отключить %n из выбранных ретрансляторов.</numerusform>
            <numerusform>Не удалось отключить %n из выбранных ретрансляторов.</numerusform>
            <numerusform>Не удалось отключить %n из выбранных ретрансляторов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не удалось открыть файл для записи.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Маршрутизатор принял новый пароль, но запись не была обновлена.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Маршрутизатор не подтвердил изменение. Сохранённый пароль не изменён; если маршрутизатор применил его, войдите с новым паролем.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Маршрутизатор ожидает двухфакторный код.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Ввести код</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Двухфакторная аутентификация заблокирована после слишком многих неудачных попыток.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Для этого маршрутизатора необходимо настроить двухфакторную аутентификацию.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Элементов на странице:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Одобрение даст хосту постоянный доступ к маршрутизатору. Вы уверены, что хотите одобрить хост «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Одобрение даст хостам постоянный доступ к маршрутизатору. Вы уверены, что хотите одобрить %n хост?</numerusform>
            <numerusform>Одобрение даст хостам постоянный доступ к маршрутизатору. Вы уверены, что хотите одобрить %n хоста?</numerusform>
            <numerusform>Одобрение даст хостам постоянный доступ к маршрутизатору. Вы уверены, что хотите одобрить %n хостов?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Не удалось одобрить хост.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Не удалось одобрить %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось одобрить %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось одобрить %n из выбранных хостов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Свойства пользователя</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Пароль (повтор):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Уровень доступа:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Отключить учётную запись</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Сбросить двухфакторную аутентификацию</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Последняя активность</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Завершить все</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Менеджер</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Не удалось получить список пользователей.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Пользователь был удалён с другой консоли.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Дважды щёлкните, чтобы изменить</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Маршрутизатор сохраняет записанный адрес электронной почты: адрес можно изменить, но не удалить.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>Недопустимый адрес электронной почты.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Имя пользователя не может быть пустым и может содержать только буквы, цифры и символы _, -, ., @. Оно не может состоять только из цифр.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Пароль не может быть длиннее %n символа.</numerusform>
            <numerusform>Пароль не может быть длиннее %n символов.</numerusform>
            <numerusform>Пароль не может быть длиннее %n символов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль не может быть короче %n символа.</numerusform>
            <numerusform>Пароль не может быть короче %n символов.</numerusform>
            <numerusform>Пароль не может быть короче %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Введённый пароль не соответствует требованиям безопасности!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символа.</numerusform>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символов.</numerusform>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Хотите ввести другой пароль?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Неизвестная внутренняя ошибка при создании или изменении пользователя.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Введённое имя пользователя уже существует.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Сброс двухфакторной аутентификации завершит все ваши сеансы, и при следующем входе её придётся настроить заново. Продолжить?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Сброс двухфакторной аутентификации завершит все сеансы этого пользователя, и при следующем входе ему придётся настроить её заново. Продолжить?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Токен вашего текущего сеанса.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Это токен вашего текущего сеанса. Его отзыв отключит вас. Продолжить?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Вы действительно хотите завершить этот сеанс пользователя?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Вы действительно хотите завершить все сеансы этого пользователя?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Элементов на странице:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Не удалось получить список пользователей.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n пользователь</numerusform>
            <numerusform>%n пользователя</numerusform>
            <numerusform>%n пользователей</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Нельзя удалить встроенного пользователя.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Вы действительно хотите удалить пользователя «%1»?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Не удалось получить список пространств.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Пространство было удалено с другой консоли.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Не удалось получить список пользователей.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Имя пространства не может быть пустым.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Пространство с указанным именем уже существует.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Пространство было изменено с другой консоли. Списки обновляются - проверьте изменения и сохраните снова.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Вы уверены, что хотите удалить хост из пространства?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Свойства пространства</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Доступные пользователи</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Предоставить доступ выбранному пользователю</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Отозвать доступ у выбранного пользователя</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Пользователи с доступом</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Хосты</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Неназначенные хосты</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Переместить выбранный хост в пространство</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Удалить выбранный хост из пространства</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Хосты в пространстве</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Скрипт выполняется...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Скрипт завершён.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Адрес / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Роутер</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln результат</numerusform>
            <numerusform>%Ln результата</numerusform>
            <numerusform>%Ln результатов</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>более %L1 результатов</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Монитор %1 (основной)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Монитор %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Весь рабочий стол</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Ожидает продолжения</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Ожидает приостановки</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлена</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Ожидает запуска</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Ожидает остановки</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлена</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>При загрузке</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>При запуске системы</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Информация о системе</translation>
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
        <translation>В настройках есть несохранённые изменения. Установить обновление без сохранения?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Отображаемое имя при подключении:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Введите имя или оставьте поле пустым</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Запрашивать подтверждение при закрытии приложения</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Маршрутизатор</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Данные маршрутизатора повреждены. Введите их заново.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Имя хоста или IP-адрес</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Уровень доступа:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Синхронизировать данные</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Сбросить синхронизацию...</translation>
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
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Создавать резервные копии при запуске приложения</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Каталог:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Хранить резервные копии:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Блокировать при бездействии:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Разблокировать автоматически при запуске</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Изменить мастер-пароль...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-коннектор</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Разрешить использование MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Добавьте эту команду в MCP-серверы приложения ИИ:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Разрешённые типы сеансов</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Подтверждать действия автоматически</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Разрешить вход с сохранёнными учётными данными</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Канал обновлений:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Сервер обновлений:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Открытый ключ:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Изменить сервер обновлений...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>В настройках есть несохранённые изменения. Закрыть вкладку без сохранения?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 неделя</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 недели</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 месяц</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 месяцев</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Менеджер</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Не блокировать</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 минут</translation>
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
        <translation>Выберите путь</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Новый язык будет применён после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Не удалось прочитать маршрутизатор.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Введён неверный адрес маршрутизатора.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Введён неверный адрес прокси-сервера.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Имя пользователя не может быть пустым и может содержать только буквы, цифры и символы _, -, .</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Не удалось сохранить маршрутизатор.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Синхронизированные данные этого устройства будут отправлены в хранилище учётной записи «%1». Продолжить?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Синхронизированные данные на маршрутизаторе и на других устройствах учётной записи будут заменены данными этого устройства. Сбросить синхронизацию?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Не удалось сбросить синхронизацию.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Автоматическая разблокировка</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Введите мастер-пароль, чтобы приложение разблокировалось автоматически при запуске.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Неверный мастер-пароль.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Не удалось разблокировать базу данных.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Не удалось включить автоматическую разблокировку.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Изменение мастер-пароля</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Введите текущий пароль и выберите новый.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Неверный текущий пароль.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Некоторые записи базы данных повреждены. Исправьте или удалите их и повторите попытку.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Не удалось изменить пароль.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Настройки будут применены после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильный</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Альфа</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>Не удалось прочитать настройки прокси.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Локальные</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Не удалось прочитать данные. Список может быть устаревшим.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль не может быть короче %n символа.</numerusform>
            <numerusform>Пароль не может быть короче %n символов.</numerusform>
            <numerusform>Пароль не может быть короче %n символов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Пароль не может быть длиннее %n символа.</numerusform>
            <numerusform>Пароль не может быть длиннее %n символов.</numerusform>
            <numerusform>Пароль не может быть длиннее %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Введённый пароль не соответствует требованиям безопасности!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символа.</numerusform>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символов.</numerusform>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Хотите ввести другой пароль?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Вы действительно хотите удалить группу &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Не удалось удалить группу</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Пароль изменяется. Ожидание повторного входа сеанса...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Не удалось переместить группу.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>В выбранной родительской группе уже есть группа с таким именем.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>В выбранной группе уже есть хост с таким именем.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Не удалось переместить хост в выбранную группу.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n из выбранных хостов не перемещён, потому что в выбранной группе уже есть хосты с такими именами.</numerusform>
            <numerusform>%n из выбранных хостов не перемещены, потому что в выбранной группе уже есть хосты с такими именами.</numerusform>
            <numerusform>%n из выбранных хостов не перемещены, потому что в выбранной группе уже есть хосты с такими именами.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Не удалось переместить %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось переместить %n из выбранных хостов.</numerusform>
            <numerusform>Не удалось переместить %n из выбранных хостов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Не удалось переместить хосты в выбранную группу.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Маршрутизатор прислал %1 пространств; показаны только первые %2.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Маршрутизатор прислал %1 групп пространства &quot;%2&quot;; показаны только первые %3.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Перемещение хостов</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Перемещено хостов: %1 из %2...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Перемещение отменено.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>Перемещён %Ln из выбранных хостов.</numerusform>
            <numerusform>Перемещено %Ln из выбранных хостов.</numerusform>
            <numerusform>Перемещено %Ln из выбранных хостов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Пространства маршрутизатора содержат в сумме более %1 групп; группы %2 пространств показаны не полностью.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>Маршрутизатор</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>Журнал доступа</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Одобренные хосты</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Быстрая поддержка</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Ретрансляторы</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Неодобренные хосты</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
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
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Искать в Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Имя процесса</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Локальный адрес</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Локальный порт</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Удалённый адрес</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Удалённый порт</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Поставщик драйвера</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Искать в Google</translation>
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
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип запуска</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Исполняемый файл</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Первая</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последняя</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Тип событий</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID события</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Число блокировок</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеанса</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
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
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип запуска</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Исполняемый файл</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Накопитель</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Сохранить (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Печать (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Обновить (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-файл</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-файл (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Не удалось сохранить файл: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процессор</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Накопители</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Видеоадаптеры</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Мониторы</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Принтеры</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Электропитание</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Драйверы</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Службы</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Процессы</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Сетевые адаптеры</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Маршруты</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Соединения</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Общие ресурсы</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Открытые файлы</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Переменные среды</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Журналы событий</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Группы пользователей</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Хост прислал список длиннее %1 элементов; показаны только первые %1.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Хост прислал списки длиннее %1 элементов; в каждом показаны только первые %1.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Хост прислал списки длиннее, чем хранит эта страница; в каждом показаны только первые элементы.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Хост прислал текст длиннее %1; показано только его начало.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Хост прислал тексты длиннее %2 (всего: %1); у каждого показано только начало.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Свойства процессора</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кэши</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Набор инструкций</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Функции безопасности</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Функции управления питанием</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Функции виртуализации</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Другие функции</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Физические ядра</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Логические ядра</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Кэш данных L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Кэш инструкций L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кэш L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Ассоциативность</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Полностью ассоциативный</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-канальный</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Размер строки</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Наборы</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Общий для</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 потоков</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>Свойства DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Системная плата</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Процессоры</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кэши</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Разъёмы портов</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Системные слоты</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Встроенные устройства</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Строки OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Параметры конфигурации</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Массивы памяти</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Модули памяти</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Ошибки памяти</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Адреса массивов памяти</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Адреса модулей памяти</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Датчики напряжения</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Устройства охлаждения</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Датчики температуры</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Датчики тока</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Загрузка системы</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Дополнительная информация</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Устройство TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Дополнительная информация о процессоре</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Перечень микропрограмм</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Плата %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Корпус %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Процессор %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кэш L%1</translation>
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
        <translation>Массив %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Запись %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Диапазон %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Датчик %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Элемент %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Микропрограмма %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Дата выпуска</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Размер ПЗУ</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Ревизия</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревизия микропрограммы</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Характеристики</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Инвентарный номер</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Расположение в корпусе</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Основная плата</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Требуется дочерняя плата</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Съёмный</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Заменяемый</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Горячая замена</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Особенности</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Наличие замка</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Номер SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Состояние при загрузке</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Состояние блока питания</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Тепловое состояние</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Состояние безопасности</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Кабели питания</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлен</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Семейство</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Обозначение сокета</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Сокет</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Тип сокета</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 В</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Внешняя частота</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Максимальная частота</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Текущая частота</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Число ядер</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Включённые ядра</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Число потоков</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Включённые потоки</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Номер детали</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Поддержка 64 бит</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Многоядерность</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Аппаратные потоки</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Защита от выполнения</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Расширенная виртуализация</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Управление питанием и производительностью</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Установленный размер</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Максимальный размер</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Тип SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Поддерживаемые типы SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Тип коррекции ошибок</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Ассоциативность</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 нс</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>В сокете</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Тип порта</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Внутреннее обозначение</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Тип внутреннего разъёма</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Внешнее обозначение</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Тип внешнего разъёма</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Ширина шины данных</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Текущее использование</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Адрес шины</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Питание 5 В</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Питание 3,3 В</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Сигнал PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Горячее подключение</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Сигнал SMBus</translation>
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
        <translation>Экземпляр типа</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Параметр %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Коррекция ошибок</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Максимальная ёмкость</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Число устройств</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Банк</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Подробности типа</translation>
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
        <translation>%1 МТ/с</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Настроенная скорость</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Полная ширина</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 бит</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Ширина данных</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Ранг</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Минимальное напряжение</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 мВ</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Максимальное напряжение</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Настроенное напряжение</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия микропрограммы</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Энергонезависимый размер</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Энергозависимый размер</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Размер кэша</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Логический размер</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Гранулярность</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Синдром производителя</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Адрес массива памяти</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Адрес устройства</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Начальный адрес</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Конечный адрес</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Ширина раздела</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Позиция строки в разделе</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Позиция чередования</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Глубина чередования данных</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Номинальное значение</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Группа охлаждения</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Номинальная скорость</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Состояние загрузки</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Ссылочный дескриптор</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Ссылочное смещение</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID производителя</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Версия спецификации</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Настраивается микропрограммой</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Настраивается программно</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Настраивается OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процессор</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Формат версии</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Минимальная поддерживаемая версия</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Формат ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер образа</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Обновляемый</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Защищён от записи</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Компонент %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Связанные компоненты</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Версия SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Структуры</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Размер структур</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Ожидает продолжения</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Ожидает приостановки</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлена</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Ожидает запуска</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Ожидает остановки</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлена</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>При загрузке</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>При старте системы</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревизия микропрограммы</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Тип шины</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Тип носителя</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Твердотельный</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Вращающийся</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Скорость вращения</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Размер кэша</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Съёмный</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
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
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Аудит успеха</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Аудит отказа</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Хост прислал больше событий, чем запрошенные %1; показаны только первые %1.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Ключ продукта</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Код продукта</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Версия лицензии</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Тип лицензии</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Неизвестное поле</translation>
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
        <translation>Нет</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Домашний каталог</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Срок пароля истёк</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Срок пароля не ограничен</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Последний вход</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Имя монитора</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Имя производителя</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID монитора</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Версия EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Дата изготовления</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Неделя %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер образа</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 см</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Диагональ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Горизонтальная частота</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 кГц</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Вертикальная частота</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Гц</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Частота пикселей</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Максимальная частота пикселей</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Тип входного сигнала</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Поддерживаемые функции</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Поддерживаемые видеорежимы</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Аналоговый</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифровой</translation>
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
        <translation>Имя адаптера</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Тип интерфейса</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Скорость подключения</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP включён</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-сервер</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP-сервер №%1</translation>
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
        <translation>Локальный путь</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Текущие подключения</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Максимум подключений</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Не ограничено</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Дата производства</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Уникальный ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Проектная ёмкость</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 мВт·ч</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Ёмкость при полной зарядке</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Износ</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Текущая ёмкость</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 мВ</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряжается</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критический</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Разряжается</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Питание от сети</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Источник питания</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Состояние батареи</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Заряд батареи</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Полное время работы от батареи</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Оставшееся время работы от батареи</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Батарея №%1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Электросеть</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Нет батареи</translation>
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
        <translation>Нет</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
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
        <translation>Общий доступ</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Сетевое имя</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Заданий</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Неизвестный процесс</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Бездействие системы</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Ожидает продолжения</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Ожидает приостановки</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлена</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Ожидает запуска</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Ожидает остановки</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлена</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>При загрузке</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>При старте системы</translation>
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
        <translation>Значение</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Худшее</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Необработанное</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Данные о состоянии</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Всегда пройдено</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Значение в норме</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Внимание. Значение предвещает отказ</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Внимание. Значение не в норме</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Резервная ёмкость ниже порога</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Температура вне рабочего диапазона</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Надёжность снижена</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Носитель в режиме только для чтения</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Отказ устройства резервирования энергозависимой памяти</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Область постоянной памяти ненадёжна</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Критическое предупреждение</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Датчик температуры %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Доступный резерв</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Порог резерва</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Использовано</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Прочитано данных</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Записано данных</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Команды чтения хоста</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Команды записи хоста</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Время занятости контроллера</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Циклы включения</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Небезопасные отключения</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Ошибки носителя</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Записи журнала ошибок</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Время при температуре предупреждения</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Время при критической температуре</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Рабочая группа</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Версия хоста</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Версия клиента</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Версия маршрутизатора</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Сведения о Fyrel</translation>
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
        <translation>Лицензионный ключ</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Дата установки</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Последний пользователь</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Материнская плата</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Ядра</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процессор</translation>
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
        <translation>Скорость</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 МТ/с</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлен</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 свободно)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Логические диски</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetVideoAdapters</name>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Строка адаптера</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Строка BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Тип чипа</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Тип ЦАП</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Шина %1, устройство %2, функция %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Объём памяти</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Использовано памяти</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Объём общей памяти</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Использовано общей памяти</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Частота памяти</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Дата драйвера</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Версия драйвера</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Поставщик драйвера</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Модель драйвера</translation>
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
        <translation>Максимальная температура</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Скорость вентилятора</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Максимальная скорость вентилятора</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Потребляемая мощность</translation>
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
        <translation>Информация о системе</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Диспетчер задач</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Процессы</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID процесса</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеанса</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Память (частный рабочий набор)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Память (рабочий набор)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Память (пиковый рабочий набор)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Память (изменение рабочего набора)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Путь к образу</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Снять задачу</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Службы</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Тип запуска</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Имя сеанса</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Выйти из системы</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Процессов: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Загрузка ЦП: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Физическая память: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Вы действительно хотите завершить процесс «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Вы действительно хотите отключить сеанс пользователя «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Вы действительно хотите завершить сеанс пользователя «%1»?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Скорость обновления</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Нарушение протокола обмена данными.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Криптографическая ошибка (не удалось зашифровать или расшифровать сообщение).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Указанный тип сеанса не разрешён для пользователя.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Версия приложения, к которому вы подключаетесь, ниже минимальной поддерживаемой версии.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Произошла сетевая ошибка (например, был случайно отключён сетевой кабель).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Подключение отклонено удалённой стороной (или истекло время ожидания).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Удалённый хост закрыл соединение.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Адрес хоста не найден.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Истекло время ожидания операции сокета.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Указанный адрес уже используется в монопольном режиме.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Указанный адрес не принадлежит этому хосту.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Прокси-сервер требует аутентификацию или учётные данные неверны.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Прокси-сервер отклонил подключение или прислал неверный ответ.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Прокси-серверу не удалось подключиться к целевому хосту.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Время запуска службы</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Запусков службы за 7 дней</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Канал обновлений</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Сервер обновлений</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Автоматические обновления</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Частота проверки обновлений</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Последняя проверка обновлений</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Результат последней проверки обновлений</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Последнее входящее подключение</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Успешных входов за 7 дней</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Успешных входов с запуска службы</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Неудачных входов за 7 дней</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Неудачных входов с запуска службы</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Маршрутизатор</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Подключений за 7 дней</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Подключений с запуска службы</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Всего пользователей</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Включённых пользователей</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Защита настроек паролем</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 или больше</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Раз в день</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Раз в неделю</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Раз в месяц</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Каждый %n день</numerusform>
            <numerusform>Каждые %n дня</numerusform>
            <numerusform>Каждые %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильный</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Альфа</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>Нет обновлений</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Неподдерживаемый пакет</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Повреждённый пакет</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Ошибка установки</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Установка начата</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Установка выполнена</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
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
        <translation>Имя компьютера</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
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
        <translation>Время подключения</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Введите имя пользователя и пароль для входа на удалённый компьютер.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ошибка аутентификации.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Двухфакторная аутентификация</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Введите 6-значный код из приложения-аутентификатора.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Предыдущий код не принят.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Включение двухфакторной аутентификации</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Откройте приложение-аутентификатор TOTP (Google Authenticator, Microsoft Authenticator или любое совместимое) и добавьте новую учётную запись, отсканировав QR-код ниже. Если сканирование недоступно, введите в приложение ключ настройки.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Ключ настройки:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Для подтверждения введите 6-значный код из приложения:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Предыдущий код не принят.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Создать базу данных</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Переименовать базу данных</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Удалить базу данных</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Открыть базу данных</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>База данных уже открыта.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Мастер-пароль этой базы данных не задан.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>База данных открыта в другом окне. Закройте его, чтобы переименовать базу данных.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Введите новое имя базы данных.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>База данных открыта в другом окне. Закройте его, чтобы удалить базу данных.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>База данных «%1» будет удалена со всеми записями и настройками.
Удалить базу данных?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Не удалось переместить базу данных в корзину. Удалить её безвозвратно?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Не удалось удалить базу данных.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>База данных №1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Не удалось открыть базу данных.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Неверный мастер-пароль.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Не удалось разблокировать базу данных.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Не удалось создать базу данных.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Не удалось переименовать базу данных.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Введите мастер-пароль для разблокировки базы данных.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Мастер-пароль этой базы данных запомнен на этом компьютере.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Введите имя и мастер-пароль новой базы данных.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>База данных без имени</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (открыта)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символ.</numerusform>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символа.</numerusform>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>База данных с таким именем уже существует.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Доступная версия:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Описание обновления:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Идёт загрузка обновления...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Обновить сейчас!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Получение информации...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Установите обновление самостоятельно: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Будет загружено обновление. После завершения загрузки приложение автоматически закроется.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Все подключённые сеансы будут завершены. До завершения обновления установить подключение нельзя.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Все несохранённые данные будут потеряны.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Обновлений нет.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Ошибка получения информации об обновлении.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>При загрузке обновления произошла ошибка: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Загруженный файл повреждён.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>При установке обновления произошла ошибка.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Установка обновления. Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Загрузка обновления</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Сервер обновлений</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Сервер обновлений:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Открытый ключ:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Если сервер обновлений не указан, используется сервер по умолчанию. Если открытый ключ не указан, используется встроенный.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Введён неверный адрес сервера обновлений.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Введите адрес сервера обновлений.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Введён неверный открытый ключ.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Не удалось сохранить сервер обновлений.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;нет пользователя&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключён</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Запрос подключения</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Теневой</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Не работает</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Инициализация</translation>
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
        <translation>Нет</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Менеджер</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включена</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Типы сеансов</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Не удалось создать папку для записи.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Не удалось создать файл для записи.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>При сохранении записи произошла ошибка.</translation>
    </message>
</context>
</TS>
