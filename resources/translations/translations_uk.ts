<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Розробники Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальне</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Відомості про службу</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Підтримати!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Версія: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client — вільне програмне забезпечення, випущене за ліцензією GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Копію ліцензії можна отримати тут:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Переклад ліцензії GNU GPL можна отримати тут:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Домашня сторінка:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>Сторінка на GitHub:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Розробники</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Перекладачі</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Сторонні компоненти</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Графіка та зображення</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Піктограми: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>розробники Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Шлях: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Каталог журналу: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Файл журналу: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Відомості про збірку</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Гілка Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Коміт Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Компіляція</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Дата компіляції: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Час компіляції: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Виявлені проблеми</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Проблем не виявлено</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Відомості про версію</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Тип сеансу</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Адреса клієнта</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Комп&apos;ютер клієнта</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Версія клієнта</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>ОС клієнта</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID хоста</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Комп&apos;ютер хоста</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Адреса хоста</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Введено неправильний шлях до теки.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Домашня тека</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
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
        <translation>Внутрішня пам&apos;ять</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-картка</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Оптичний привід</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Знімний диск</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Локальний диск</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Мережевий диск</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM-диск</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Тека «Робочий стіл»</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Кореневий каталог</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Тека «Завантаження»</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Тека «Зображення»</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Тека «Документи»</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Тека «Камера»</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Невідомий диск</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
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
            <numerusform>Пароль не може бути коротшим за %n символ.</numerusform>
            <numerusform>Пароль не може бути коротшим за %n символи.</numerusform>
            <numerusform>Пароль не може бути коротшим за %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Введений пароль не відповідає вимогам безпеки!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль має містити малі й великі літери та цифри і не повинен бути коротшим за %n символ.</numerusform>
            <numerusform>Пароль має містити малі й великі літери та цифри і не повинен бути коротшим за %n символи.</numerusform>
            <numerusform>Пароль має містити малі й великі літери та цифри і не повинен бути коротшим за %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Бажаєте ввести інший пароль?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Авторизація</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Введіть ім&apos;я користувача та пароль</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Підключення з одноразовим паролем</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Використовувати збережені облікові дані</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Облікові дані:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Зберегти дані для входу</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не може бути порожнім.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Ім&apos;я користувача не може бути порожнім.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Чат Fyrel</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Надіслати повідомлення</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Зберегти чат...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Очистити чат</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Користувач %1 приєднався до чату (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Користувач %1 залишив чат (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 друкує...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Користувач %1 не ввійшов у систему (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Користувач %1 увійшов у систему (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Немає підключених користувачів (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Повідомлення задовге. Максимальна довжина повідомлення — %n символ.</numerusform>
            <numerusform>Повідомлення задовге. Максимальна довжина повідомлення — %n символи.</numerusform>
            <numerusform>Повідомлення задовге. Максимальна довжина повідомлення — %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Файли TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не вдалося відкрити файл для запису.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не вдається записати файл.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Не вдається створити резервну копію в каталозі «%1».</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Не вдається створити резервну копію. Деякі записи бази даних пошкоджено. Виправте або видаліть їх.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Не вдається створити резервну копію.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Не вдається перенести адресну книгу в новий формат. Стара адресна книга залишається без змін, під час наступного запуску буде нова спроба. Подробиці — у журналі.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Показати вікно вибору бази даних.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Не вдалося відкрити дисплей. Для роботи Fyrel Client потрібен графічний сеанс робочого столу.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Ім&apos;я комп&apos;ютера</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адреса</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Час підключення</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архітектура</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Вказаний маршрутизатор недоступний.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Дані маршрутизатора пошкоджено. Відредагуйте маршрутизатор і введіть їх знову.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Вказаний маршрутизатор не в мережі.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Запит на підключення до хоста...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Отримано пропозицію підключення.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Помилка запиту на підключення через маршрутизатор.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Сеанс розпочато.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Підключення до хоста %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Підключення до хоста %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Хост ще недоступний. Очікування повторного підключення...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Версія хоста новіша за версію клієнта (%1 &gt; %2). Оновіть програму.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Час очікування повторного підключення до хоста вичерпано.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Облікові дані</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Назва не може бути порожньою.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символ.</numerusform>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символи.</numerusform>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Неприпустиме ім&apos;я користувача.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Ім&apos;я користувача не може бути порожнім і може містити лише літери, цифри та символи «_», «-», «.».</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не може бути порожнім.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Введіть ім&apos;я користувача, наприклад %1. На комп&apos;ютері в домені це доменний обліковий запис.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Для облікового запису іншого домену додайте домен, наприклад %1 або %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Для локального облікового запису на комп&apos;ютері в домені додайте %1 перед іменем, наприклад %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Облікові дані Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Облікові дані ОС</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Додати облікові дані</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Змінити облікові дані</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Не вдається додати облікові дані</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Не вдається змінити облікові дані</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Не вдалося прочитати облікові дані.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Облікові дані пошкоджено. Введіть їх знову.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Експорт облікових даних</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Виберіть облікові дані для експорту та введіть пароль. Файл буде зашифровано, і для його імпорту знадобиться той самий пароль.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Позначити всі</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Зняти всі позначки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Не вдалося прочитати облікові дані.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Облікові дані Fyrel (*.fyrel-credentials);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Експорт успішно завершено.
Експортовано облікових даних: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Не вдається записати файл.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Не вдалося експортувати облікові дані.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Читання облікових даних...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Запис файлу облікових даних...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Імпорт облікових даних</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Виберіть файл, введіть пароль, з яким його було експортовано, і відкрийте його. Позначені облікові дані буде імпортовано, а наявні — замінено.</translation>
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
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Позначити всі</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Зняти всі позначки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Не вдається прочитати файл.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Файл не є дійсним файлом облікових даних.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Непідтримувана версія формату файлу.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Не вдається розшифрувати файл указаним паролем.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Не вдалося імпортувати облікові дані.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпортувати</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Облікові дані Fyrel (*.fyrel-credentials);;Усі файли (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нові</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Наявні</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Не вдається записати облікові дані «%1». Імпорт перервано.
Додано облікових даних: %2
Замінено облікових даних: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Імпорт успішно завершено.
Додано облікових даних: %1
Замінено облікових даних: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Читання файлу облікових даних...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Імпорт облікових даних...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Імпорт облікових даних: %1 з %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Імпорт скасовано.
Додано облікових даних: %1
Замінено облікових даних: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Облікові дані ОС</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Облікові дані Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Ім&apos;я користувача</translation>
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
        <translation>Не вибрано</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Поточний пароль:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Підтвердження пароля:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Новий пароль:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Введіть поточний пароль.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не може бути порожнім.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Паролі не збігаються.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Експортувати облікові дані...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Імпортувати облікові дані...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Додати облікові дані</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Змінити облікові дані</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Видалити облікові дані</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Ви впевнені, що хочете видалити облікові дані «%1»?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Не вдається видалити облікові дані.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Не вдалося прочитати дані. Список може бути застарілим.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Закріпити панель інструментів</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Автоматичний розмір</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Автоматичний розмір вікна</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Повноекранний режим</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Перейти в повноекранний режим або повернутися</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Автоматичне прокручування</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Надсилати комбінації клавіш</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Надіслати Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Розширене меню</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Зберегти знімок екрана...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Керування живленням</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезавантажити</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Завершити сеанс користувача</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокувати</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Інформація про систему</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Закрити сеанс</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Припасувати вікно</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Згорнути вікно</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Перезавантажити (безпечний режим)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Перезавантажити в безпечному режимі</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Вставити вміст буфера обміну як натискання клавіш</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Диспетчер завдань</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Комбінації клавіш</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Надіслати комбінацію клавіш</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Перемкнути сеанс</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Вибір роздільності</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Скрипти</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Ви впевнені, що хочете вимкнути віддалений комп&apos;ютер?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Ви впевнені, що хочете перезавантажити віддалений комп&apos;ютер?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Ви впевнені, що хочете перезавантажити віддалений комп&apos;ютер у безпечному режимі?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Ви впевнені, що хочете завершити сеанс користувача на віддаленому комп&apos;ютері?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Ви впевнені, що хочете заблокувати сеанс користувача на віддаленому комп&apos;ютері?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Ви впевнені, що хочете виконати «%1» на віддаленому комп&apos;ютері?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Чекати на хост</translation>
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
        <translation>Сеанс призупинено віддаленим користувачем</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Сеанс тимчасово недоступний</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Сеанс остаточно недоступний</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Очікування, поки віддалений користувач підтвердить захоплення екрана</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Екран віддаленого пристрою заблоковано</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Помилка під час отримання відеопотоку: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Неправильне ім&apos;я користувача або пароль.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Термін дії пароля минув.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Обліковий запис заблоковано.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Обліковий запис вимкнено.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>Зображення PNG (*.png);;Зображення BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Не вдалося зберегти зображення</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Не вдається виконати скрипт на віддаленому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>На віддаленому комп&apos;ютері виконується інший скрипт. Дочекайтеся його завершення і спробуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Відкинути</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Перервати</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Зберегти все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Так для всіх</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Ні для всіх</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Успішно завершено</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Немає користувача, що ввійшов у систему</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Неправильний запит</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Неправильна назва каталогу або файлу</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Шлях не знайдено</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Шлях уже існує</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Дисків не знайдено</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заповнено</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Не вдалося відкрити файл для читання</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Не вдалося створити або замінити файл</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Не вдалося записати у файл</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Не вдалося прочитати файл</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Диск не готовий</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Невідомий код помилки</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Шлях у вибраних теках довший за %L1 символів.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Вибрані теки містять понад %L1 файлів і тек.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Імена у вибраних теках разом довші за %L1 символів.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Назва не може містити символи %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Перейти до батьківської теки (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Оновити (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Створити нову теку</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Видалити вибрані об&apos;єкти (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Надіслати вибрані об&apos;єкти (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Не вдалося отримати список дисків: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Не вдалося отримати список файлів: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Не вдалося створити каталог: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Не вдалося перейменувати елемент: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>Вибрано об&apos;єктів: %1</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Надіслати	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Видалити	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Створити теку</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Назва теки не може бути порожньою.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Назва містить неприпустимі символи.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Ви впевнені, що хочете видалити вибрані елементи?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Видалення файлів</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Поточне завдання:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Створення списку файлів для видалення...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Видалення:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Скасувати видалення файлів.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Видалення елементів.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Під час отримання списку файлів сталася помилка: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Не вдалося видалити «%1»: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Пропустити всі</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Перервати</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Поточне завдання:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Створення списку файлів для копіювання...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Звідки:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Куди:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Швидкість:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Усього:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Елемент:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Скасувати передавання файлів.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Копіювання елементів.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Пропустити всі</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Замінити всі</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Перервати</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Під час створення черги файлів для копіювання сталася помилка</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Не вдалося створити каталог «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Не вдалося створити файл «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Не вдалося відкрити файл «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Не вдалося записати файл «%1»: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Недостатньо вільного місця на диску для «%1»</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Не вдалося прочитати файл «%1»: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Невідомий тип помилки під час копіювання файлів</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Локальний комп&apos;ютер</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Віддалений комп&apos;ютер</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Помилка сеансу: %1</translation>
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
        <translation>Кбіт/с</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Гбіт/с</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Мбіт/с</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>біт/с</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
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
        <translation>Дані маршрутизатора пошкоджено. Відредагуйте маршрутизатор і введіть їх знову.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Хост доступний через маршрутизатор, але маршрутизатор не задано. Додайте маршрутизатор або введіть адресу хоста замість його ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Не вдалося прочитати маршрутизатор.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Маршрутизатор вимкнено. Увімкніть його в налаштуваннях маршрутизатора, щоб підключитися до цього хоста.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Хост має неправильну адресу.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>У мережі</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Поза мережею</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID хоста</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Ім&apos;я комп&apos;ютера</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Простір</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архітектура</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Останнє підключення</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Остання зміна</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрія</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Хост ще не надіслав телеметрію.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Не вдалося прочитати телеметрію хоста.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Телеметрія хоста має новіший формат. Оновіть клієнт, щоб переглянути її.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Назва не може бути порожньою.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символ.</numerusform>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символи.</numerusform>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Коментар задовгий. Максимальна довжина коментаря — %n символ.</numerusform>
            <numerusform>Коментар задовгий. Максимальна довжина коментаря — %n символи.</numerusform>
            <numerusform>Коментар задовгий. Максимальна довжина коментаря — %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Введено неправильну адресу хоста.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Ім&apos;я користувача не може бути порожнім і може містити лише літери, цифри та символи «_», «-», «.».</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Введіть і ім&apos;я користувача, і пароль або залиште обидва поля порожніми.</translation>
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
        <translation>Батьківська група:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Додати групу</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Змінити групу</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Не вдалося прочитати групу.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Не вдалося прочитати список груп.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальні</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Група з такою назвою вже існує у вибраній батьківській групі.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Не вдається додати групу</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Не вдається змінити групу</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Не вдалося прочитати дані. Список може бути застарілим.</translation>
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
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Адреса / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Ім&apos;я хоста, IP-адреса або ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профіль:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Використовувати збережені облікові дані</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Облікові дані:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Додати хост</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Змінити хост</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Не вдалося прочитати список облікових даних.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Не вдалося прочитати список профілів.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Не вдалося прочитати дані з локальної бази даних.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Хост із такою назвою вже існує у вибраній групі.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Не вдається додати хост</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Не вдається змінити хост</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Не вдалося прочитати список груп.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальні</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Не вдалося отримати відомості про хост із локальної бази даних.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Дані хоста пошкоджено. Введіть їх знову.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Адреса / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Останнє підключення</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>У мережі</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Поза мережею</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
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
        <translation>Зміни</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Тип сеансу</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Швидке підключення...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Облікові дані...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Профілі...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Налаштування...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>З&apos;єднувач MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Змінити базу даних...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокувати</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Поверх усіх вікон</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Поле пошуку</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Великі піктограми</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Відкривати сеанси у вкладках</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Довідка в мережі...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Ви впевнені, що хочете закрити програму?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Закрийте всі сеанси, щоб змінити базу даних.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Закрийте всі діалогові вікна, щоб змінити базу даних.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Закрийте всі сеанси, щоб заблокувати програму.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Закрийте всі діалогові вікна, щоб заблокувати програму.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Налаштування містять незбережені зміни. Заблокувати програму без збереження?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Налаштування містять незбережені зміни. Змінити базу даних без збереження?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Налаштування містять незбережені зміни. Закрити програму без збереження?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профілі</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>З&apos;єднувач MCP уже використовується іншим вікном програми.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Не вдається увімкнути з&apos;єднувач MCP.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Невідома програма</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>З&apos;єднувач MCP. Підключено: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 — ШІ підключено</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Облікові дані</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Не вдалося відкрити веб-браузер. Довідка доступна за адресою:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Додати групу</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Видалити групу</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Змінити групу</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Змінити пароль</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Очистити події</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Додати хост</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Видалити хост</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Змінити хост</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Копіювати хост</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Інформація про систему</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Додати простір</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Змінити простір</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Видалити простір</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Додати користувача</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Змінити користувача</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Видалити користувача</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Відключити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрія</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Схвалити</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Зберегти...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезавантажити дані</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Створити резервну копію...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Відновити з резервної копії...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Автоматичне оновлення стану</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Видалити хости</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Резервна копія Fyrel (*.fyrel-backup);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Експорт успішно завершено.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Маршрутизатор експортовано</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Експортовано хостів маршрутизатора: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Експортовано локальних груп: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Експортовано локальних хостів: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Експортовано облікових даних: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Експортовано профілів: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Імпорт успішно завершено.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Маршрутизатор імпортовано</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Імпортовано хостів маршрутизатора: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Імпортовано локальних груп: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Імпортовано локальних хостів: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Імпортовано облікових даних: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Імпортовано профілів: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Не вдається записати файл.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Деякі записи бази даних пошкоджено. Виправте або видаліть їх і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Не вдалося створити резервну копію.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Не вдається прочитати файл.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Файл не є дійсною резервною копією.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Непідтримувана версія формату файлу.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Не вдається розшифрувати файл указаним паролем.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Резервна копія не містить даних, тому нічого не змінено.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Не вдалося відновити з резервної копії.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Усе, що зберігається зараз, буде видалено й замінено вмістом резервної копії. Синхронізовані дані на маршрутизаторі та на інших пристроях облікового запису, збереженого в резервній копії, також буде замінено. Продовжити?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Усе, що зберігається зараз, буде видалено й замінено вмістом резервної копії. Продовжити?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>База даних недоступна.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Створити резервну копію</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Відновити з резервної копії</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Резервну копію створено в іншому встановленні. Введіть головний пароль, який використовувався там.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Дані хоста пошкоджено. Відредагуйте хост і введіть їх знову.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Не вдалося отримати відомості про хост із локальної бази даних.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(копія)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Не вдалося додати хост до локальної бази даних.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Ви впевнені, що хочете видалити хост «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Ви впевнені, що хочете видалити %Ln хост?</numerusform>
            <numerusform>Ви впевнені, що хочете видалити %Ln хости?</numerusform>
            <numerusform>Ви впевнені, що хочете видалити %Ln хостів?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Не вдається вилучити хост</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Не вдалося видалити %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося видалити %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося видалити %n з вибраних хостів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Ви впевнені, що хочете видалити простір «%1»?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Не вдалося видалити простір.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Ви впевнені, що хочете видалити групу «%1»? Хости, призначені цій групі або її підгрупам, буде переміщено в корінь простору.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Не вдалося видалити групу.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Тип сеансу «%1» недоступний для швидкої підтримки.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Перевірка резервної копії: %1 з %2 записів</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Читання адресної книги...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Читання адресної книги: %1 з %2 записів</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Читання файлу...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Запис адресної книги...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Запис файлу...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Видалено хостів: %1 з %2...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Видалення скасовано.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>Видалено %Ln з вибраних хостів.</numerusform>
            <numerusform>Видалено %Ln з вибраних хостів.</numerusform>
            <numerusform>Видалено %Ln з вибраних хостів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Відкинути</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Перервати</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Зберегти все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Так для всіх</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Ні для всіх</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Не вдалося підключитися до сервера-ретранслятора</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID хоста</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Адреса хоста</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Адреса клієнта</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Передано</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Тривалість</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Простій</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Процес бездіяльності системи</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Невідомий процес</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Функції робочого столу</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Увімкнути буфер обміну</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Показувати форму віддаленого курсора</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Показувати положення віддаленого курсора</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Вимкнути ефекти робочого столу</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Вимкнути шпалери робочого столу</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Блокувати комп&apos;ютер після відключення</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Блокувати віддалене введення</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Надсилати комбінації клавіш</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Екран робочого столу</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Бажана роздільність:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Якість:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Масштабувати зображення до розміру вікна на боці хоста</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Запис робочого столу</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Автоматично починати запис сеансів після підключення</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Шлях для запису:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>З&apos;єднання UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Дозволити прямі з&apos;єднання</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Дозволити UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Дозволити протокол PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Дозволити протокол NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Дозволити протокол UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Додати профіль...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Перейменувати профіль...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Видалити профіль</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Назва не може бути порожньою.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символ.</numerusform>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символи.</numerusform>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Профіль із такою назвою вже існує.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Додати профіль</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Не вдається додати профіль.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Не вдалося прочитати профіль.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Перейменувати профіль</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Не вдається перейменувати профіль.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Ви впевнені, що хочете видалити профіль «%1»?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Не вдається видалити профіль.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Вибрати шлях</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Не вдалося прочитати список профілів.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Не вдається зберегти профіль.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Профіль пошкоджено. Виправте або видаліть його.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Завершення перед виходом із програми...</translation>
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
        <translation>Швидке підключення</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Ім&apos;я хоста, IP-адреса або ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Введено неправильну адресу хоста.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Час підключення</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Розмір пулу</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Ім&apos;я комп&apos;ютера</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архітектура</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Маршрутизатор %1 не виконав двофакторну автентифікацію. Увійти неможливо.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Виконано вхід як інший користувач. Синхронізацію даних вимкнено.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Адреса або ім&apos;я комп&apos;ютера клієнта</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клієнт</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, ім&apos;я комп&apos;ютера або адреса хоста</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Скинути фільтр</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементів на сторінці:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Усі типи сеансів</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n запис</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записів</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файли JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не вдалося відкрити файл для запису.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не вдається записати файл.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементів на сторінці:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n клієнт</numerusform>
            <numerusform>%n клієнти</numerusform>
            <numerusform>%n клієнтів</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Ви впевнені, що хочете відключити клієнта «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Ви впевнені, що хочете відключити %n клієнта?</numerusform>
            <numerusform>Ви впевнені, що хочете відключити %n клієнти?</numerusform>
            <numerusform>Ви впевнені, що хочете відключити %n клієнтів?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Не вдалося відключити %n з вибраних клієнтів.</numerusform>
            <numerusform>Не вдалося відключити %n з вибраних клієнтів.</numerusform>
            <numerusform>Не вдалося відключити %n з вибраних клієнтів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файли JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не вдалося відкрити файл для запису.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не вдається записати файл.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Історію подій очищено.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Синхронізацію даних буде скинуто після підключення до маршрутизатора %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Підключення до маршрутизатора %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Забагато невдалих спроб. Маршрутизатор %1 знову прийматиме коди приблизно через %2 хв.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Маршрутизатор %1 не прийняв код.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Маршрутизатор %1 очікує на двофакторний код.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>З&apos;єднання з маршрутизатором %1 встановлено.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Версія маршрутизатора %1 новіша за версію клієнта (%2 &gt; %3). Оновіть клієнт.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Помилка мережі: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Відключено від маршрутизатора %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Синхронізацію даних увімкнено.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Ключ синхронізації не вдається відкрити паролем облікового запису. Увійдіть із поточним паролем на пристрої, який уже синхронізовано.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Помилка синхронізації: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Маршрутизатор повернув неправильну відповідь на синхронізацію.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Синхронізацію зупинено через помилку на цьому пристрої.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Не вдається зберегти користувача маршрутизатора %1. Синхронізація даних у цьому підключенні не працює.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Маршрутизатор відхилив запит.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Невідома внутрішня помилка.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Неправильний ID запису.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Передано неправильні дані.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Запис із вказаною назвою вже існує.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Запис не знайдено. Список може бути застарілим.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Доступ заборонено.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Дані на маршрутизаторі змінилися. Оновіть список і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>З&apos;єднання з маршрутизатором втрачено.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Хост із вказаним ID не в мережі.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Немає доступних ретрансляторів або пул ключів порожній.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Забагато запитів на підключення. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Досягнуто обмеження кількості записів.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Невідомий тип помилки.</translation>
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
        <translation>Батьківська група:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Додати групу</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Змінити групу</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Не вдалося отримати список груп.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Назва групи не може бути порожньою.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Невідома внутрішня помилка.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементів на сторінці:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n хост</numerusform>
            <numerusform>%n хости</numerusform>
            <numerusform>%n хостів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Властивості хоста</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Відображувана назва:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Простір:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Група:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профіль:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Використовувати збережені облікові дані</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Облікові дані:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Не вдалося прочитати список профілів.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Не вдалося прочитати список облікових даних.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Не вдалося прочитати облікові дані хоста.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Облікові дані хоста пошкоджено. Введіть їх знову.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Не вдалося отримати список просторів.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Не призначено</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Не вдалося отримати список груп.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Введіть і ім&apos;я користувача, і пароль або залиште обидва поля порожніми.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Не вдалося зберегти облікові дані.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Не вдалося зберегти профіль.</translation>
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
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архітектура</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Скинути фільтр</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементів на сторінці:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Усі простори</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Поза просторами</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n хост</numerusform>
            <numerusform>%n хости</numerusform>
            <numerusform>%n хостів</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Ви впевнені, що хочете відключити хост «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Ви впевнені, що хочете відключити %n хост?</numerusform>
            <numerusform>Ви впевнені, що хочете відключити %n хости?</numerusform>
            <numerusform>Ви впевнені, що хочете відключити %n хостів?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Не вдалося відключити %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося відключити %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося відключити %n з вибраних хостів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>Буде видалено %n хост.</numerusform>
            <numerusform>Буде видалено %n хости.</numerusform>
            <numerusform>Буде видалено %n хостів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Видалення хоста призведе до видалення всієї його конфігурації підключення до маршрутизатора, а програму на хості буде видалено. Цю дію неможливо скасувати. Ви впевнені, що хочете це зробити?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Не вдалося вилучити %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося вилучити %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося вилучити %n з вибраних хостів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Не вдалося перевірити оновлення на %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося перевірити оновлення на %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося перевірити оновлення на %n з вибраних хостів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файли JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не вдалося відкрити файл для запису.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не вдається записати файл.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Маршрутизатор надіслав %1 рядків на сторінку з %2; показано лише перші %2.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Відключити</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Ви впевнені, що хочете відключити вузол «%1»?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Ви впевнені, що хочете відключити ретранслятор «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Ви впевнені, що хочете відключити %n ретранслятор?</numerusform>
            <numerusform>Ви впевнені, що хочете відключити %n ретранслятори?</numerusform>
            <numerusform>Ви впевнені, що хочете відключити %n ретрансляторів?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Не вдалося відключити %n з вибраних ретрансляторів.</numerusform>
            <numerusform>Не вдалося відключити %n з вибраних ретрансляторів.</numerusform>
            <numerusform>Не вдалося відключити %n з вибраних ретрансляторів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файли JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Не вдалося відкрити файл для запису.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Не вдається записати файл.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Маршрутизатор прийняв новий пароль, але запис не оновлено.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Маршрутизатор не підтвердив зміну. Збережений пароль не змінено; якщо маршрутизатор застосував зміну, увійдіть із новим паролем.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Маршрутизатор очікує на двофакторний код.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Ввести код</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата й час</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Подія</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Двофакторну автентифікацію заблоковано після забагатьох невдалих спроб.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Для цього маршрутизатора потрібно налаштувати двофакторну автентифікацію.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Налаштувати</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементів на сторінці:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Схвалення хоста надасть йому постійний доступ до маршрутизатора. Ви впевнені, що хочете схвалити хост «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Схвалення хостів надасть їм постійний доступ до маршрутизатора. Ви впевнені, що хочете схвалити %n хост?</numerusform>
            <numerusform>Схвалення хостів надасть їм постійний доступ до маршрутизатора. Ви впевнені, що хочете схвалити %n хости?</numerusform>
            <numerusform>Схвалення хостів надасть їм постійний доступ до маршрутизатора. Ви впевнені, що хочете схвалити %n хостів?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Не вдалося схвалити хост.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Не вдалося схвалити %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося схвалити %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося схвалити %n з вибраних хостів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Властивості користувача</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальне</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Пароль (повторно):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Рівень доступу:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Ел. пошта:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Вимкнути обліковий запис користувача</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Скинути двофакторну автентифікацію</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеанси</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вхід виконано</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Остання активність</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Вийти з усіх</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Адміністратор</translation>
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
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Не вдалося отримати список користувачів.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Користувача видалено з іншої консолі.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Двічі клацніть, щоб змінити</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Маршрутизатор зберігає збережену адресу ел. пошти: адресу можна змінити, але не видалити.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>Неправильна адреса ел. пошти.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Ім&apos;я користувача не може бути порожнім і може містити лише літери, цифри та символи _, -, ., @. Воно не може складатися лише з цифр.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Введені паролі не збігаються.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Пароль не може бути довшим за %n символ.</numerusform>
            <numerusform>Пароль не може бути довшим за %n символи.</numerusform>
            <numerusform>Пароль не може бути довшим за %n символів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль не може бути коротшим за %n символ.</numerusform>
            <numerusform>Пароль не може бути коротшим за %n символи.</numerusform>
            <numerusform>Пароль не може бути коротшим за %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Введений пароль не відповідає вимогам безпеки!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль має містити малі й великі літери та цифри і не повинен бути коротшим за %n символ.</numerusform>
            <numerusform>Пароль має містити малі й великі літери та цифри і не повинен бути коротшим за %n символи.</numerusform>
            <numerusform>Пароль має містити малі й великі літери та цифри і не повинен бути коротшим за %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Бажаєте ввести інший пароль?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Невідома внутрішня помилка під час створення або зміни користувача.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Введене ім&apos;я користувача вже існує.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Скидання двофакторної автентифікації виведе вас з усіх сеансів і вимагатиме повторної реєстрації під час наступного входу. Продовжити?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Скидання двофакторної автентифікації виведе цього користувача з усіх сеансів і вимагатиме від нього повторної реєстрації під час наступного входу. Продовжити?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Токен вашого поточного сеансу.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Це токен вашого поточного сеансу. Його відкликання відключить вас. Продовжити?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Ви впевнені, що хочете вивести цього користувача з цього сеансу?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Ви впевнені, що хочете вивести цього користувача з усіх сеансів?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Елементів на сторінці:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Не вдалося отримати список користувачів.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n користувач</numerusform>
            <numerusform>%n користувачі</numerusform>
            <numerusform>%n користувачів</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Не можна видалити вбудованого користувача.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Ви впевнені, що хочете видалити користувача «%1»?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Не вдалося отримати список просторів.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Простір видалено з іншої консолі.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Не вдалося отримати список користувачів.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Назва простору не може бути порожньою.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Простір із вказаною назвою вже існує.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Простір змінено з іншої консолі. Списки оновлюються — перевірте зміни та збережіть знову.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Ви впевнені, що хочете вилучити хост із простору?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Властивості простору</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальне</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Доступні користувачі</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Надати доступ вибраному користувачу</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Відкликати доступ у вибраного користувача</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Користувачі з доступом</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Хости</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Непризначені хости</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Перемістити вибраний хост у простір</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Вилучити вибраний хост із простору</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Хости в просторі</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Скрипт виконується...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Скрипт завершився.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Адреса / ID</translation>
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
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Маршрутизатор</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln результат</numerusform>
            <numerusform>%Ln результати</numerusform>
            <numerusform>%Ln результатів</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Пошук…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>понад %L1 результатів</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Монітор %1 (основний)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Монітор %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Увесь робочий стіл</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Очікує продовження</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Очікує призупинення</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Працює</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Очікує запуску</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Очікує зупинки</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Під час завантаження</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Системний</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Інформація про систему</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>Налаштування містять незбережені зміни. Встановити оновлення без збереження?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальне</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Ім&apos;я, що показується під час підключення:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Введіть ім&apos;я або залиште поле порожнім</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Запитувати підтвердження під час закриття програми</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Маршрутизатор</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Дані маршрутизатора пошкоджено. Введіть їх знову.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Ім&apos;я хоста або IP-адреса</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Рівень доступу:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Синхронізувати дані</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Скинути синхронізацію...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Проксі</translation>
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
        <translation>Резервне копіювання</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Створювати резервні копії під час запуску програми</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Каталог:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Зберігати резервні копії:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Блокувати після бездіяльності:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Автоматично розблоковувати під час запуску</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Змінити головний пароль...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Зберегти налаштування</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>З&apos;єднувач MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Дозволити використання MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Додайте цю команду до серверів MCP програми ШІ:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Дозволені типи сеансів</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Автоматично підтверджувати дії</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Дозволити вхід зі збереженими обліковими даними</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Перевіряти оновлення під час запуску</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Канал оновлень:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Сервер оновлень:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Відкритий ключ:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Змінити сервер оновлень...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Налаштування містять незбережені зміни. Закрити вкладку без збереження?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 тиждень</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 тижні</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 місяць</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 місяців</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 рік</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Адміністратор</translation>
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
        <translation>Не блокувати</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 хвилина</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 хвилин</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 хвилин</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 хвилин</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 година</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без проксі</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Вибрати шлях</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Не вдалося зберегти налаштування.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Нову мову буде застосовано після перезапуску програми.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Не вдалося прочитати маршрутизатор.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Введено неправильну адресу маршрутизатора.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Ім&apos;я користувача не може бути порожнім і може містити лише літери, цифри та символи _, -, . (крапка).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не може бути порожнім.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Не вдалося зберегти маршрутизатор.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Синхронізовані дані цього пристрою буде надіслано до сховища облікового запису «%1». Продовжити?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Синхронізовані дані на маршрутизаторі та на інших пристроях облікового запису буде замінено даними цього пристрою. Скинути синхронізацію?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Не вдалося скинути синхронізацію.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Розблоковувати автоматично</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Введіть головний пароль, щоб автоматично розблоковувати програму під час запуску.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Неправильний головний пароль.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Не вдається розблокувати базу даних.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Не вдається ввімкнути автоматичне розблокування.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Змінити головний пароль</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Введіть поточний пароль і виберіть новий.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Неправильний поточний пароль.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Деякі записи бази даних пошкоджено. Виправте або видаліть їх і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Не вдається змінити пароль.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Налаштування буде застосовано після перезапуску програми.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабільний</translation>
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
        <translation>Не вдається прочитати налаштування проксі.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Введено неправильну адресу проксі.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Локальні</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Не вдалося прочитати дані. Список може бути застарілим.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль не може бути коротшим за %n символ.</numerusform>
            <numerusform>Пароль не може бути коротшим за %n символи.</numerusform>
            <numerusform>Пароль не може бути коротшим за %n символів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Пароль не може бути довшим за %n символ.</numerusform>
            <numerusform>Пароль не може бути довшим за %n символи.</numerusform>
            <numerusform>Пароль не може бути довшим за %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Введений пароль не відповідає вимогам безпеки!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль має містити малі й великі літери та цифри і не повинен бути коротшим за %n символ.</numerusform>
            <numerusform>Пароль має містити малі й великі літери та цифри і не повинен бути коротшим за %n символи.</numerusform>
            <numerusform>Пароль має містити малі й великі літери та цифри і не повинен бути коротшим за %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Бажаєте ввести інший пароль?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Ви впевнені, що хочете видалити групу «%1»?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Не вдається вилучити групу</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Змінити пароль</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Зміна пароля. Очікування повторного входу сеансу...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Не вдалося перемістити групу.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Група з такою назвою вже існує у вибраній батьківській групі.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Хост із такою назвою вже існує у вибраній групі.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Не вдалося перемістити хост у вибрану групу.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n з вибраних хостів не переміщено, оскільки у вибраній групі вже існують хости з такими самими назвами.</numerusform>
            <numerusform>%n з вибраних хостів не переміщено, оскільки у вибраній групі вже існують хости з такими самими назвами.</numerusform>
            <numerusform>%n з вибраних хостів не переміщено, оскільки у вибраній групі вже існують хости з такими самими назвами.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Не вдалося перемістити %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося перемістити %n з вибраних хостів.</numerusform>
            <numerusform>Не вдалося перемістити %n з вибраних хостів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Не вдалося перемістити хости у вибрану групу.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Маршрутизатор надіслав %1 просторів; показано лише перші %2.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Маршрутизатор надіслав %1 груп простору «%2»; показано лише перші %3.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Переміщення хостів</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Переміщено хостів: %1 з %2...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Переміщення скасовано.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>Переміщено %Ln з вибраних хостів.</numerusform>
            <numerusform>Переміщено %Ln з вибраних хостів.</numerusform>
            <numerusform>Переміщено %Ln з вибраних хостів.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Простори маршрутизатора містять загалом понад %1 груп; групи %2 просторів показано не повністю.</translation>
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
        <translation>Журнал доступу</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Клієнти</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Схвалені хости</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Швидка підтримка</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Ретранслятори</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Несхвалені хости</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Користувачі</translation>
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
        <translation>Значення</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Видавець</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Шукати в Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Назва процесу</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Локальна адреса</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Локальний порт</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Віддалена адреса</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Віддалений порт</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Постачальник драйвера</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID пристрою</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Шукати в Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип запуску</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Виконуваний файл</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Перші</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Останні</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Тип подій</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID події</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Шлях до файлу</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Кількість блокувань</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Пам&apos;ять</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Призначення</translation>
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
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Тип запуску</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Виконуваний файл</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Копіювати значення</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Зберегти (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Друк (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Оновити (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Файл HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Файл HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Не вдалося зберегти файл: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Зведення</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Апаратне забезпечення</translation>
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
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Відеоадаптери</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Монітори</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Принтери</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Електроживлення</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Програмне забезпечення</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Драйвери</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Служби</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Процеси</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Ліцензії</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Мережеві адаптери</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Маршрути</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>З&apos;єднання</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Спільні мережеві ресурси</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Відкриті файли</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Змінні середовища</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Журнали подій</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Користувачі</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Групи користувачів</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Хост надіслав список, довший за %1 елементів; показано лише перші %1.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Хост надіслав списки, довші за %1 елементів; у кожному показано лише перші %1.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Хост надіслав списки, довші, ніж зберігає ця сторінка; у кожному показано лише перші елементи.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Хост надіслав текст, довший за %1; показано лише його початок.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Хост надіслав тексти, довші за %2 (усього: %1); у кожного показано лише початок.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Властивості процесора</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кеші</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Набір інструкцій</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Функції безпеки</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Функції керування живленням</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Функції віртуалізації</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Інші функції</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуси</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Фізичні ядра</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Логічні ядра</translation>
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
        <translation>Кеш даних L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Кеш інструкцій L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Кеш L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Асоціативність</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Повністю асоціативний</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-канальний</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Розмір рядка</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Набори</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Спільний для</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>Потоків: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>Властивості DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Материнська плата</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Процесори</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кеші</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Роз&apos;єми портів</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Системні слоти</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Вбудовані пристрої</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Рядки OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Параметри конфігурації</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Масиви пам&apos;яті</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Пристрої пам&apos;яті</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Помилки пам&apos;яті</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Адреси масивів пам&apos;яті</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Адреси пристроїв пам&apos;яті</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Датчики напруги</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Пристрої охолодження</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Датчики температури</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Датчики струму</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Завантаження системи</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Додаткові відомості</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Пристрій TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Додаткові відомості про процесор</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Перелік мікропрограм</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Різне</translation>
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
        <translation>Пристрій %1</translation>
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
        <translation>Діапазон %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Датчик %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Елемент %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Мікропрограма %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Постачальник</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Дата випуску</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Розмір ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Ревізія</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревізія мікропрограми</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Характеристики</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Інвентарний номер</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Розташування в корпусі</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Основна плата</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Потрібна дочірня плата</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Знімний</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Замінний</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Гаряча заміна</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функції</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Наявність замка</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Номер SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Стан під час завантаження</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Стан блока живлення</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Тепловий стан</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Стан безпеки</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Кабелі живлення</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Встановлено</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Сімейство</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Позначення сокета</translation>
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
        <translation>Напруга</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 В</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Зовнішня частота</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Максимальна швидкість</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Поточна швидкість</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Кількість ядер</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Увімкнені ядра</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Кількість потоків</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Увімкнені потоки</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Номер деталі</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Підтримка 64 біт</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Багатоядерний</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Апаратний потік</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Захист від виконання</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Розширена віртуалізація</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Керування живленням/продуктивністю</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Встановлений розмір</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Максимальний розмір</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Режим роботи</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Тип SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Підтримувані типи SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Тип корекції помилок</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Асоціативність</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 нс</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>У сокеті</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Тип порту</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Внутрішнє позначення</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Тип внутрішнього роз&apos;єму</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Зовнішнє позначення</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Тип зовнішнього роз&apos;єму</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Позначення</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Ширина шини даних</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Поточне використання</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Адреса шини</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Живлення 5 В</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Живлення 3,3 В</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Спільний</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Сигнал PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Гаряче підключення</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Сигнал SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Біфуркація</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Екземпляр типу</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Параметр %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Використання</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Корекція помилок</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Максимальна ємність</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Кількість пристроїв</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Банк</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Подробиці типу</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Форм-фактор</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Технологія</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 МТ/с</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Налаштована швидкість</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Загальна ширина</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 біт</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Ширина даних</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Ранг</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Мінімальна напруга</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 мВ</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Максимальна напруга</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Налаштована напруга</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версія мікропрограми</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Енергонезалежний розмір</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Енергозалежний розмір</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Розмір кешу</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Логічний розмір</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Гранулярність</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операція</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Синдром постачальника</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Адреса масиву пам&apos;яті</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Адреса пристрою</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Масив</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Початкова адреса</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Кінцева адреса</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Ширина розділу</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Позиція рядка розділу</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Позиція чергування</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Глибина чергування даних</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Номінальне значення</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Максимальне значення</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Мінімальне значення</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точність</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Група блока охолодження</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Номінальна швидкість</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 об/хв</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Стан завантаження</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Рядок</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Пов&apos;язаний дескриптор</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Пов&apos;язаний зсув</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID постачальника</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Версія специфікації</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Налаштовується мікропрограмою</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Налаштовується програмно</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Налаштовується OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процесор</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архітектура</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Формат версії</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Найнижча підтримувана версія</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Формат ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Розмір образу</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Оновлюваний</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Захищений від запису</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Компонент %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Пов&apos;язані компоненти</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Версія SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Структури</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Розмір структур</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Очікує продовження</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Очікує призупинення</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Працює</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Очікує запуску</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Очікує зупинки</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Під час завантаження</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Системний</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ревізія мікропрограми</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Тип шини</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Тип носія</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Твердотільний</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Обертовий</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Швидкість обертання</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об/хв</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Розмір кешу</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Знімний</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Аудит успіхів</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Аудит невдач</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Хост надіслав більше подій, ніж запитані %1; показано лише перші %1.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Власник</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Організація</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Ключ продукту</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID продукту</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Версія ліцензії</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Тип ліцензії</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Невідоме поле</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Повне ім&apos;я</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Домашній каталог</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Термін дії пароля минув</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Пароль без терміну дії</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Останній вхід</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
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
        <translation>Назва монітора</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Назва виробника</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID монітора</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Версія EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Дата виготовлення</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Тиждень %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Розмір образу</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 см</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Діагональ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Горизонтальна частота</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 кГц</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Вертикальна частота</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Гц</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Піксельна частота</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Максимальна піксельна частота</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Тип вхідного сигналу</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Підтримувані функції</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Підтримувані відеорежими</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Аналоговий</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифровий</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Назва адаптера</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Тип інтерфейсу</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Швидкість з&apos;єднання</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-адреса</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP увімкнено</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Сервер DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Сервер DHCP №%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Адреса №%1</translation>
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
        <translation>Опис</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Локальний шлях</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Поточні підключення</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Максимум підключень</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Без обмежень</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Назва пристрою</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Дата виготовлення</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Унікальний ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Проєктна ємність</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 мВт·год</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Ємність при повному заряді</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Знос</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Поточна ємність</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 мВ</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджається</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критичний</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Розряджається</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Живлення від мережі</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Джерело живлення</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Стан батареї</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Заряд батареї у відсотках</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Повний час роботи від батареї</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Залишковий час роботи від батареї</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Батарея №%1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Батарея (DC)</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Мережа (AC)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Немає батареї</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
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
        <translation>Спільний</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Назва спільного ресурсу</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Кількість завдань</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Невідомий процес</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Процес бездіяльності системи</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Очікує продовження</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Очікує призупинення</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Працює</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Очікує запуску</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Очікує зупинки</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Під час завантаження</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Системний</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Найгірше</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Необроблене</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Дані про стан</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Невідомий атрибут</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Завжди пройдено</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Значення в нормі</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Попередження. Значення свідчить про близьку відмову</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Попередження. Значення не в нормі</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Резервна ємність нижча за поріг</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Температура поза робочим діапазоном</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Надійність знижено</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Носій у режимі лише для читання</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Відмова пристрою резервування енергозалежної пам&apos;яті</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Область постійної пам&apos;яті ненадійна</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Критичне попередження</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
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
        <translation>Датчик температури %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Доступний резерв</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Поріг доступного резерву</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Використано у відсотках</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Прочитано даних</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Записано даних</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Команди читання хоста</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Команди запису хоста</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Час зайнятості контролера</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Цикли вмикання</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Час роботи</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Небезпечні вимкнення</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Помилки носія</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Записи журналу помилок</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Час за температури попередження</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Час за критичної температури</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Робоча група</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Час роботи</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Версія хоста</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Версія клієнта</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Версія маршрутизатора</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Відомості про Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архітектура</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Ліцензійний ключ</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Дата встановлення</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Останній користувач</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Материнська плата</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Постачальник</translation>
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
        <translation>Потоки</translation>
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
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 МТ/с</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Встановлено</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Пам&apos;ять</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (вільно %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Логічні диски</translation>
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
        <translation>Опис</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Рядок адаптера</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Рядок BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Тип мікросхеми</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Тип ЦАП</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Шина %1, пристрій %2, функція %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Обсяг пам&apos;яті</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Використано пам&apos;яті</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Обсяг спільної пам&apos;яті</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Використано спільної пам&apos;яті</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Частота пам&apos;яті</translation>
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
        <translation>Версія драйвера</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Постачальник драйвера</translation>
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
        <translation>Максимальна температура</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Швидкість вентилятора</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 об/хв</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Максимальна швидкість вентилятора</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Споживана потужність</translation>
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
        <translation>Інформація про систему</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Диспетчер завдань</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Процеси</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID процесу</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Пам&apos;ять (приватний робочий набір)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Пам&apos;ять (робочий набір)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Пам&apos;ять (піковий робочий набір)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Пам&apos;ять (зміна робочого набору)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Шлях до образу</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Завершити завдання</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Служби</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Тип запуску</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Користувачі</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Ім&apos;я клієнта</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Назва сеансу</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Відключити</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Завершити сеанс користувача</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запустити</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Процеси: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Завантаження ЦП: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Фізична пам&apos;ять: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Справді завершити процес «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Справді відключити сеанс користувача «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Справді завершити сеанс користувача «%1»?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Швидкість оновлення</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Порушення протоколу зв&apos;язку.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Неправильне ім&apos;я користувача або пароль.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Помилка криптографії (не вдалося зашифрувати або розшифрувати повідомлення).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Вказаний тип сеансу не дозволено для цього користувача.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Версія програми, до якої ви підключаєтеся, нижча за мінімальну підтримувану версію.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Сталася помилка мережі (наприклад, мережевий кабель випадково від&apos;єднано).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Віддалена сторона відхилила з&apos;єднання (або минув час очікування).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Віддалений хост закрив з&apos;єднання.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Адресу хоста не знайдено.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Час очікування операції з сокетом минув.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Вказана адреса вже використовується і була встановлена як ексклюзивна.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Вказана адреса не належить хосту.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Проксі-сервер вимагає автентифікації або облікові дані неправильні.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Проксі-сервер відхилив з&apos;єднання або надіслав неправильну відповідь.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Проксі-серверу не вдалося підключитися до цільового хоста.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Сталася невідома помилка.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Загальне</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Час запуску служби</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Запусків служби за 7 днів</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Канал оновлень</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Сервер оновлень</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Автоматичні оновлення</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Частота перевірки оновлень</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Остання перевірка оновлень</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Результат останньої перевірки оновлень</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>З&apos;єднання</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Останнє вхідне підключення</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Успішних входів за 7 днів</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Успішних входів від запуску служби</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Невдалих входів за 7 днів</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Невдалих входів від запуску служби</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Маршрутизатор</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Підключень за 7 днів</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Підключень від запуску служби</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Користувачі</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Усього користувачів</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Увімкнених користувачів</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Захист налаштувань паролем</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 або більше</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Раз на день</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Раз на тиждень</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Раз на місяць</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Кожен %n день</numerusform>
            <numerusform>Кожні %n дні</numerusform>
            <numerusform>Кожні %n днів</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабільний</translation>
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
        <translation>Немає оновлень</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Перевірка не вдалася</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Непідтримуваний пакет</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Завантаження не вдалося</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Пошкоджений пакет</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Встановлення не вдалося</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Встановлення розпочато</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Встановлення успішне</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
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
        <translation>Ім&apos;я комп&apos;ютера</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Час підключення</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Введіть ім&apos;я користувача та пароль для автентифікації на віддаленому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Помилка автентифікації.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Неправильне ім&apos;я користувача або пароль.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Двофакторна автентифікація</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Введіть 6-значний код із програми автентифікації.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Попередній код не прийнято.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Увімкнути двофакторну автентифікацію</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Відкрийте програму автентифікації TOTP (Google Authenticator, Microsoft Authenticator або будь-яку сумісну альтернативу) і додайте новий обліковий запис, відсканувавши QR-код нижче. Якщо сканування QR-коду недоступне, введіть у програму ключ налаштування.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Ключ налаштування:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Введіть 6-значний код, показаний програмою, для підтвердження:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Попередній код не прийнято.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Створити базу даних</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Перейменувати базу даних</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Видалити базу даних</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Підтвердження пароля</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Відкрити базу даних</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>База даних уже відкрита.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Головний пароль цієї бази даних не встановлено.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>База даних відкрита в іншому вікні. Закрийте його, щоб перейменувати базу даних.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Введіть нову назву бази даних.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>База даних відкрита в іншому вікні. Закрийте його, щоб видалити базу даних.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Базу даних «%1» буде видалено з усіма її записами та налаштуваннями.
Видалити базу даних?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Не вдається перемістити базу даних у смітник. Видалити її остаточно?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Не вдається видалити базу даних.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>База даних №1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Не вдається відкрити базу даних.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Неправильний головний пароль.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Не вдається розблокувати базу даних.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Паролі не збігаються.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Не вдається створити базу даних.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Не вдається перейменувати базу даних.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Введіть головний пароль, щоб розблокувати базу даних.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Головний пароль цієї бази даних запам&apos;ятовано на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Введіть назву та головний пароль нової бази даних.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>База даних без назви</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (відкрита)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Назва не може бути порожньою.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символ.</numerusform>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символи.</numerusform>
            <numerusform>Назва задовга. Максимальна довжина назви — %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>База даних із такою назвою вже існує.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Перевірка оновлень</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Поточна версія:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Доступна версія:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Опис оновлення:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Триває завантаження оновлення...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Оновити зараз!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Отримання відомостей...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Встановіть оновлення самостійно: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Буде завантажено оновлення. Після завершення завантаження програма автоматично закриється.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Усі підключені сеанси буде завершено. Ви не зможете встановити з&apos;єднання, доки оновлення не завершиться.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Усі незбережені дані буде втрачено.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продовжити?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Немає доступних оновлень.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Помилка отримання відомостей про оновлення.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Під час завантаження оновлення сталася помилка: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Завантажений файл пошкоджено.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Під час встановлення оновлення сталася помилка.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Встановлення оновлення. Зачекайте.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Завантаження оновлення</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Сервер оновлень</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Сервер оновлень:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Відкритий ключ:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Якщо сервер оновлень не вказано, використовується типовий. Якщо відкритий ключ не вказано, використовується вбудований.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Введено неправильну адресу сервера оновлень.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Введіть адресу сервера оновлень.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Введено неправильний відкритий ключ.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Не вдалося зберегти сервер оновлень.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;немає користувача&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активний</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Запит на підключення</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тінь</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Простій</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Прослуховування</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинуто</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Не працює</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Ініціалізація</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Адміністратор</translation>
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
        <translation>Назва</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Типи сеансів</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Не вдається створити каталог для запису.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Не вдається створити файл для запису.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Під час записування сталася помилка.</translation>
    </message>
</context>
</TS>
