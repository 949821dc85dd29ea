<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../common/ui/about_dialog.ui" line="14"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.ui" line="46"/>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Разработчики Fyrel Client</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.ui" line="60"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.ui" line="80"/>
        <source>Service Information</source>
        <translation>Служебная информация</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.ui" line="102"/>
        <source>Donate!</source>
        <translation>Пожертвовать!</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.ui" line="122"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="79"/>
        <source>Version: %1 (%2)</source>
        <translation>Версия: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="150"/>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client — свободное программное обеспечение, распространяемое по лицензии GNU General Public License 3.</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="151"/>
        <source>You can get a copy of license here:</source>
        <translation>Копию лицензии можно получить здесь:</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="153"/>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Переводы лицензии GNU GPL можно получить здесь:</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="157"/>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="157"/>
        <source>Home page:</source>
        <translation>Домашняя страница:</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="157"/>
        <source>GitHub page:</source>
        <translation>Страница на GitHub:</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="160"/>
        <source>Developers</source>
        <translation>Разработчики</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="163"/>
        <source>Translators</source>
        <translation>Переводчики</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="165"/>
        <source>Third-party components</source>
        <translation>Сторонние компоненты</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="168"/>
        <source>Graphics and images</source>
        <translation>Графика и изображения</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="169"/>
        <source>Icons by %1</source>
        <translation>Значки: %1</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="171"/>
        <source>the Fyrel Client developers</source>
        <translation>разработчики Fyrel Client</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="185"/>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="186"/>
        <source>Path: %1</source>
        <translation>Путь: %1</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="187"/>
        <source>Logging directory: %1</source>
        <translation>Каталог журналов: %1</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="188"/>
        <source>Logging file: %1</source>
        <translation>Файл журнала: %1</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="191"/>
        <source>Build Information</source>
        <translation>Информация о сборке</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="192"/>
        <source>Git branch: %1</source>
        <translation>Ветка Git: %1</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="195"/>
        <source>Git commit: %1</source>
        <translation>Коммит Git: %1</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="200"/>
        <source>Compilation</source>
        <translation>Компиляция</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="201"/>
        <source>Compilation date: %1</source>
        <translation>Дата компиляции: %1</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="202"/>
        <source>Compilation time: %1</source>
        <translation>Время компиляции: %1</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="215"/>
        <source>Detected Problems</source>
        <translation>Обнаруженные проблемы</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="216"/>
        <source>No problems detected</source>
        <translation>Проблем не обнаружено</translation>
    </message>
    <message>
        <location filename="../../common/ui/about_dialog.cc" line="227"/>
        <source>Version Information</source>
        <translation>Информация о версиях</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <location filename="../../client/ui/main_window/app_lock.cc" line="126"/>
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль не может быть короче %n символа.</numerusform>
            <numerusform>Пароль не может быть короче %n символов.</numerusform>
            <numerusform>Пароль не может быть короче %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/app_lock.cc" line="136"/>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Введённый пароль не соответствует требованиям безопасности!</translation>
    </message>
    <message numerus="yes">
        <location filename="../../client/ui/main_window/app_lock.cc" line="137"/>
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символа.</numerusform>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символов.</numerusform>
            <numerusform>Пароль должен содержать строчные и прописные буквы, цифры и быть не короче %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/app_lock.cc" line="140"/>
        <source>Do you want to enter a different password?</source>
        <translation>Хотите ввести другой пароль?</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <location filename="../../client/app/client_mode.cc" line="60"/>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Не удалось создать резервную копию в каталоге «%1».</translation>
    </message>
    <message>
        <location filename="../../client/app/client_mode.cc" line="65"/>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Не удалось создать резервную копию. Некоторые записи базы данных повреждены. Исправьте или удалите их.</translation>
    </message>
    <message>
        <location filename="../../client/app/client_mode.cc" line="72"/>
        <source>Unable to create a backup.</source>
        <translation>Не удалось создать резервную копию.</translation>
    </message>
    <message>
        <location filename="../../client/app/client_mode.cc" line="88"/>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Не удалось перенести адресную книгу в новый формат. Старая адресная книга не изменена, при следующем запуске будет сделана новая попытка. Подробности в журнале.</translation>
    </message>
    <message>
        <location filename="../../client/app/client_mode.cc" line="98"/>
        <source>Show the database selection dialog.</source>
        <translation>Показать диалог выбора базы данных.</translation>
    </message>
    <message>
        <location filename="../../client/app/client_mode.cc" line="100"/>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <location filename="../../common/ui/credentials_dialog.ui" line="118"/>
        <source>Current password:</source>
        <translation>Текущий пароль:</translation>
    </message>
    <message>
        <location filename="../../common/ui/credentials_dialog.ui" line="128"/>
        <location filename="../../common/ui/credentials_dialog.cc" line="27"/>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <location filename="../../common/ui/credentials_dialog.ui" line="138"/>
        <source>Confirm password:</source>
        <translation>Подтверждение пароля:</translation>
    </message>
    <message>
        <location filename="../../common/ui/credentials_dialog.cc" line="31"/>
        <location filename="../../common/ui/credentials_dialog.cc" line="34"/>
        <source>New password:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <location filename="../../common/ui/credentials_dialog.cc" line="105"/>
        <source>Enter the current password.</source>
        <translation>Введите текущий пароль.</translation>
    </message>
    <message>
        <location filename="../../common/ui/credentials_dialog.cc" line="110"/>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <location filename="../../common/ui/credentials_dialog.cc" line="117"/>
        <source>Passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="15"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="17"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="19"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="21"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="23"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="25"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="27"/>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="29"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="31"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="33"/>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="35"/>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="37"/>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="39"/>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="41"/>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="43"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="45"/>
        <source>Yes to All</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="47"/>
        <source>No to All</source>
        <translation>Нет для всех</translation>
    </message>
</context>
<context>
    <name>Formatter</name>
    <message>
        <location filename="../../common/text/formatter.cc" line="37"/>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="37"/>
        <source>kB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="38"/>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="38"/>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="39"/>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="42"/>
        <source>B/s</source>
        <translation>Б/с</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="42"/>
        <source>kB/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="43"/>
        <source>MB/s</source>
        <translation>МБ/с</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="43"/>
        <source>GB/s</source>
        <translation>ГБ/с</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="44"/>
        <source>TB/s</source>
        <translation>ТБ/с</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="64"/>
        <source>Kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="66"/>
        <source>Gbps</source>
        <translation>Гбит/с</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="68"/>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location filename="../../common/text/formatter.cc" line="70"/>
        <source>bps</source>
        <translation>бит/с</translation>
    </message>
    <message numerus="yes">
        <location filename="../../common/text/formatter.cc" line="97"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../common/text/formatter.cc" line="99"/>
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../common/text/formatter.cc" line="101"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../common/text/formatter.cc" line="102"/>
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
        <location filename="../../base/gui/theme_manager.cc" line="61"/>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <location filename="../../base/gui/theme_manager.cc" line="63"/>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <location filename="../../base/gui/theme_manager.cc" line="64"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../client/ui/main_window/main_window.cc" line="13"/>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <location filename="../../common/ui/msg_box.cc" line="67"/>
        <location filename="../../common/ui/msg_box.cc" line="81"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../common/ui/msg_box.cc" line="74"/>
        <location filename="../../common/ui/msg_box.cc" line="88"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../common/ui/msg_box.cc" line="95"/>
        <location filename="../../common/ui/msg_box.cc" line="103"/>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="14"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="16"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="18"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="20"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="22"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="24"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="26"/>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="28"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="30"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="32"/>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="34"/>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="36"/>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="38"/>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="40"/>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="42"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="44"/>
        <source>Yes to All</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <location filename="../../common/ui/standard_button_texts.cc" line="46"/>
        <source>No to All</source>
        <translation>Нет для всех</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <location filename="../../client/session/network_worker.cc" line="314"/>
        <source>Failed to connect to the relay server</source>
        <translation>Не удалось подключиться к серверу-ретранслятору</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <location filename="../../client/router/router_controller.cc" line="65"/>
        <source>Event history cleared.</source>
        <translation>История событий очищена.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="20"/>
        <source>The router rejected the request.</source>
        <translation>Маршрутизатор отклонил запрос.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="22"/>
        <source>Unknown internal error.</source>
        <translation>Неизвестная внутренняя ошибка.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="23"/>
        <source>Invalid entry id.</source>
        <translation>Неверный идентификатор записи.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="25"/>
        <source>Invalid data was passed.</source>
        <translation>Переданы неверные данные.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="27"/>
        <source>A record with the specified name already exists.</source>
        <translation>Запись с указанным именем уже существует.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="29"/>
        <source>Record not found. The list may be out of date.</source>
        <translation>Запись не найдена. Возможно, список устарел.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="30"/>
        <source>Access denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="32"/>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Данные на маршрутизаторе изменились. Обновите список и повторите попытку.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="35"/>
        <source>Connection to the router lost.</source>
        <translation>Соединение с маршрутизатором потеряно.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="37"/>
        <source>The host with the specified ID is not online.</source>
        <translation>Хост с указанным ID не в сети.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="39"/>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Нет доступных ретрансляторов или пул ключей пуст.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="41"/>
        <source>Too many connection requests. Try again later.</source>
        <translation>Слишком много запросов на подключение. Повторите попытку позже.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="43"/>
        <source>The limit on the number of records has been reached.</source>
        <translation>Достигнуто ограничение на количество записей.</translation>
    </message>
    <message>
        <location filename="../../common/text/router_error_text.cc" line="59"/>
        <source>Unknown error type.</source>
        <translation>Неизвестный тип ошибки.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <location filename="../../client/router/router_session.cc" line="121"/>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Маршрутизатор принял новый пароль, но запись не была обновлена.</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <location filename="../../common/text/session_name.cc" line="16"/>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <location filename="../../common/text/session_name.cc" line="18"/>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <location filename="../../common/text/session_name.cc" line="20"/>
        <source>System Information</source>
        <translation>Информация о системе</translation>
    </message>
    <message>
        <location filename="../../common/text/session_name.cc" line="22"/>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <location filename="../../common/text/session_name.cc" line="23"/>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="215"/>
        <source>Violation of the communication protocol.</source>
        <translation>Нарушение протокола обмена данными.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="217"/>
        <source>Wrong user name or password.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="219"/>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Криптографическая ошибка (не удалось зашифровать или расшифровать сообщение).</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="221"/>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Указанный тип сеанса не разрешён для пользователя.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="223"/>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Версия приложения, к которому вы подключаетесь, ниже минимальной поддерживаемой версии.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="227"/>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Произошла сетевая ошибка (например, был случайно отключён сетевой кабель).</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="231"/>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Подключение отклонено удалённой стороной (или истекло время ожидания).</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="233"/>
        <source>Remote host closed the connection.</source>
        <translation>Удалённый хост закрыл соединение.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="235"/>
        <source>Host address was not found.</source>
        <translation>Адрес хоста не найден.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="237"/>
        <source>Socket operation timed out.</source>
        <translation>Истекло время ожидания операции сокета.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="239"/>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Указанный адрес уже используется в монопольном режиме.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="241"/>
        <source>Address specified does not belong to the host.</source>
        <translation>Указанный адрес не принадлежит этому хосту.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="243"/>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Прокси-сервер требует аутентификацию или учётные данные неверны.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="245"/>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Прокси-сервер отклонил подключение или прислал неверный ответ.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="247"/>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Прокси-серверу не удалось подключиться к целевому хосту.</translation>
    </message>
    <message>
        <location filename="../../base/net/tcp_channel.cc" line="252"/>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <location filename="../../common/ui/two_factor_code_dialog.ui" line="14"/>
        <source>Two-Factor Authentication</source>
        <translation>Двухфакторная аутентификация</translation>
    </message>
    <message>
        <location filename="../../common/ui/two_factor_code_dialog.ui" line="50"/>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Введите 6-значный код из приложения-аутентификатора.</translation>
    </message>
    <message>
        <location filename="../../common/ui/two_factor_code_dialog.cc" line="18"/>
        <source>The previous code was not accepted.</source>
        <translation>Предыдущий код не принят.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <location filename="../../common/ui/two_factor_enroll_dialog.ui" line="14"/>
        <source>Enable Two-Factor Authentication</source>
        <translation>Включение двухфакторной аутентификации</translation>
    </message>
    <message>
        <location filename="../../common/ui/two_factor_enroll_dialog.ui" line="20"/>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Откройте приложение-аутентификатор TOTP (Google Authenticator, Microsoft Authenticator или любое совместимое) и добавьте новую учётную запись, отсканировав QR-код ниже. Если сканирование недоступно, введите в приложение ключ настройки.</translation>
    </message>
    <message>
        <location filename="../../common/ui/two_factor_enroll_dialog.ui" line="46"/>
        <source>Setup key:</source>
        <translation>Ключ настройки:</translation>
    </message>
    <message>
        <location filename="../../common/ui/two_factor_enroll_dialog.ui" line="65"/>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Для подтверждения введите 6-значный код из приложения:</translation>
    </message>
    <message>
        <location filename="../../common/ui/two_factor_enroll_dialog.cc" line="33"/>
        <source>The previous code was not accepted.</source>
        <translation>Предыдущий код не принят.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.ui" line="17"/>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.ui" line="90"/>
        <location filename="../../client/ui/main_window/unlock_dialog.ui" line="93"/>
        <source>Create database</source>
        <translation>Создать базу данных</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.ui" line="100"/>
        <location filename="../../client/ui/main_window/unlock_dialog.ui" line="103"/>
        <source>Rename database</source>
        <translation>Переименовать базу данных</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.ui" line="110"/>
        <location filename="../../client/ui/main_window/unlock_dialog.ui" line="113"/>
        <source>Delete database</source>
        <translation>Удалить базу данных</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.ui" line="125"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.ui" line="132"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.ui" line="139"/>
        <source>Confirm password</source>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="49"/>
        <source>Open Database</source>
        <translation>Открыть базу данных</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="125"/>
        <source>The database is already open.</source>
        <translation>База данных уже открыта.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="133"/>
        <source>The master password of this database is not set.</source>
        <translation>Мастер-пароль этой базы данных не задан.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="155"/>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>База данных открыта в другом окне. Закройте его, чтобы переименовать базу данных.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="162"/>
        <source>Enter the new name of the database.</source>
        <translation>Введите новое имя базы данных.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="179"/>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>База данных открыта в другом окне. Закройте его, чтобы удалить базу данных.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="184"/>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>База данных «%1» будет удалена со всеми записями и настройками.
Удалить базу данных?</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="193"/>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Не удалось переместить базу данных в корзину. Удалить её безвозвратно?</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="201"/>
        <source>Unable to delete the database.</source>
        <translation>Не удалось удалить базу данных.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="266"/>
        <source>Database #1</source>
        <translation>База данных №1</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="302"/>
        <source>Unable to open the database.</source>
        <translation>Не удалось открыть базу данных.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="331"/>
        <source>Invalid master password.</source>
        <translation>Неверный мастер-пароль.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="337"/>
        <source>Unable to unlock the database.</source>
        <translation>Не удалось разблокировать базу данных.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="354"/>
        <source>Passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="391"/>
        <source>Unable to create the database.</source>
        <translation>Не удалось создать базу данных.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="412"/>
        <source>Unable to rename the database.</source>
        <translation>Не удалось переименовать базу данных.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="424"/>
        <source>Enter the master password to unlock the database.</source>
        <translation>Введите мастер-пароль для разблокировки базы данных.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="427"/>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Мастер-пароль этой базы данных запомнен на этом компьютере.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_dialog.cc" line="443"/>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Введите имя и мастер-пароль новой базы данных.</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_rules.cc" line="25"/>
        <source>Unnamed database</source>
        <translation>База данных без имени</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_rules.cc" line="35"/>
        <source>%1 (open)</source>
        <translation>%1 (открыта)</translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_rules.cc" line="73"/>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../client/ui/main_window/unlock_rules.cc" line="75"/>
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символ.</numerusform>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символа.</numerusform>
            <numerusform>Слишком длинное имя. Максимальная длина имени — %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../client/ui/main_window/unlock_rules.cc" line="79"/>
        <source>A database with this name already exists.</source>
        <translation>База данных с таким именем уже существует.</translation>
    </message>
</context>
</TS>
