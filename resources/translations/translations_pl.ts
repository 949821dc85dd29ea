<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Twórcy Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Informacje o usłudze</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Przekaż darowiznę!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Wersja: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client jest wolnym oprogramowaniem udostępnianym na licencji GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Kopię licencji można znaleźć tutaj:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Tłumaczenie licencji GNU GPL można znaleźć tutaj:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Łącza</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Strona domowa:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>Strona w serwisie GitHub:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Programiści</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Tłumacze</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Komponenty innych firm</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafika i obrazy</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Ikony: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>twórcy Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Ścieżka: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Katalog dziennika: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Plik dziennika: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informacje o kompilacji</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Gałąź Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Kompilacja</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Data kompilacji: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Godzina kompilacji: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Wykryte problemy</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Nie wykryto problemów</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informacje o wersji</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Typ sesji</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Adres klienta</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Komputer klienta</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Wersja klienta</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>System klienta</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID hosta</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Komputer hosta</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Adres hosta</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Wprowadzono nieprawidłową ścieżkę do folderu.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Folder domowy</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Pamięć wewnętrzna</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Karta SD</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Napęd optyczny</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Dysk wymienny</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Dysk stały</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Dysk sieciowy</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>Dysk RAM</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Folder Pulpit</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Katalog główny</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Folder Pobrane</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Folder Obrazy</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Folder Dokumenty</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Folder Aparat</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Nieznany dysk</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Hasło nie może być krótsze niż %n znak.</numerusform>
            <numerusform>Hasło nie może być krótsze niż %n znaki.</numerusform>
            <numerusform>Hasło nie może być krótsze niż %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Wprowadzone hasło nie spełnia wymagań bezpieczeństwa!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i nie powinno być krótsze niż %n znak.</numerusform>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i nie powinno być krótsze niż %n znaki.</numerusform>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i nie powinno być krótsze niż %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Czy chcesz wprowadzić inne hasło?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Autoryzacja</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Wprowadź nazwę użytkownika i hasło</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Połączenie z hasłem jednorazowym</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Użyj zapisanych poświadczeń</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Poświadczenia:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Zapisz dane logowania</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Hasło nie może być puste.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Nazwa użytkownika nie może być pusta.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Czat Fyrel</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Wyślij wiadomość</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Zapisz czat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Wyczyść czat</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Użytkownik %1 dołączył do czatu (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Użytkownik %1 opuścił czat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 pisze...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Użytkownik %1 nie jest zalogowany (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Użytkownik %1 jest zalogowany (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Brak połączonych użytkowników (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Wiadomość jest za długa. Maksymalna długość wiadomości to %n znak.</numerusform>
            <numerusform>Wiadomość jest za długa. Maksymalna długość wiadomości to %n znaki.</numerusform>
            <numerusform>Wiadomość jest za długa. Maksymalna długość wiadomości to %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Pliki TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nie można otworzyć pliku do zapisu.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Nie można utworzyć kopii zapasowej w katalogu „%1”.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Nie można utworzyć kopii zapasowej. Niektóre rekordy bazy danych są uszkodzone. Napraw je lub usuń.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Nie można utworzyć kopii zapasowej.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Nie można przenieść książki adresowej do nowego formatu. Stara książka adresowa pozostaje bez zmian, a przy następnym uruchomieniu nastąpi kolejna próba. Szczegóły znajdują się w dzienniku.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Pokaż okno wyboru bazy danych.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Nie można otworzyć ekranu. Fyrel Client wymaga graficznej sesji pulpitu.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Nazwa komputera</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Czas połączenia</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Wskazany router jest niedostępny.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Dane routera są uszkodzone. Edytuj router i wprowadź je ponownie.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Wskazany router jest offline.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Wysyłanie żądania połączenia z hostem...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Otrzymano ofertę połączenia.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Błąd żądania połączenia przez router.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sesja rozpoczęta.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Łączenie z hostem %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Łączenie z hostem %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Host jest jeszcze niedostępny. Oczekiwanie na ponowne połączenie...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Wersja hosta jest nowsza niż wersja klienta (%1 &gt; %2). Zaktualizuj aplikację.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Przekroczono czas oczekiwania na ponowne połączenie z hostem.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Poświadczenia</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znak.</numerusform>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znaki.</numerusform>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nieprawidłowa nazwa użytkownika.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Nazwa użytkownika nie może być pusta i może zawierać tylko litery, cyfry oraz znaki „_”, „-”, „.”.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Hasło nie może być puste.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Wprowadź nazwę użytkownika, na przykład %1. Na komputerze w domenie jest to konto domenowe.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>W przypadku konta z innej domeny dodaj domenę, na przykład %1 lub %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>W przypadku konta lokalnego na komputerze w domenie dodaj %1 przed nazwą, na przykład %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Poświadczenia Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Poświadczenia systemu</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Dodaj poświadczenia</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Edytuj poświadczenia</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Nie można dodać poświadczeń</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Nie można zmienić poświadczeń</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Nie udało się odczytać poświadczeń.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Poświadczenia są uszkodzone. Wprowadź je ponownie.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Eksportuj poświadczenia</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Wybierz poświadczenia do eksportu i wprowadź hasło. Plik zostanie zaszyfrowany, a do jego zaimportowania będzie potrzebne to samo hasło.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Nie udało się odczytać poświadczeń.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Poświadczenia Fyrel (*.fyrel-credentials);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Eksport zakończony pomyślnie.
Wyeksportowane poświadczenia: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Nie udało się wyeksportować poświadczeń.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Odczytywanie poświadczeń...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Zapisywanie pliku poświadczeń...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Importuj poświadczenia</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Wybierz plik, wprowadź hasło użyte przy eksporcie i otwórz go. Zaznaczone poświadczenia zostaną zaimportowane, a już istniejące zostaną zastąpione.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Plik nie jest prawidłowym plikiem poświadczeń.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Nieobsługiwana wersja formatu pliku.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Nie można odszyfrować pliku podanym hasłem.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Nie udało się zaimportować poświadczeń.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Poświadczenia Fyrel (*.fyrel-credentials);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Istnieje</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Nie można zapisać poświadczeń „%1”. Import został przerwany.
Dodane poświadczenia: %2
Zastąpione poświadczenia: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Import zakończony pomyślnie.
Dodane poświadczenia: %1
Zastąpione poświadczenia: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Odczytywanie pliku poświadczeń...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Importowanie poświadczeń...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Importowanie poświadczeń: %1 z %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Import został anulowany.
Dodane poświadczenia: %1
Zastąpione poświadczenia: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Poświadczenia systemu</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Poświadczenia Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>Nie wybrano</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Bieżące hasło:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Potwierdź hasło:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Wprowadź bieżące hasło.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Hasło nie może być puste.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Eksportuj poświadczenia...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Importuj poświadczenia...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Dodaj poświadczenia</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Edytuj poświadczenia</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Usuń poświadczenia</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz usunąć poświadczenia „%1”?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Nie można usunąć poświadczeń.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Nie udało się odczytać danych. Lista może być nieaktualna.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Zablokuj pasek narzędzi</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Rozmiar automatyczny</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Automatyczny rozmiar okna</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Przełącz na tryb pełnoekranowy lub z powrotem</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Automatyczne przewijanie</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Wysyłaj kombinacje klawiszy</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Wyślij Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Menu zaawansowane</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Zapisz zrzut ekranu...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Zarządzanie zasilaniem</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Zamknij system</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Zamknij sesję</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Dopasuj okno</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimalizuj okno</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Uruchom ponownie (tryb awaryjny)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Uruchom ponownie w trybie awaryjnym</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Wklej schowek jako naciśnięcia klawiszy</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Menedżer zadań</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Kombinacje klawiszy</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Wyślij kombinację klawiszy</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Przełącz sesję</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Wybór rozdzielczości</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skrypty</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Czy na pewno chcesz zamknąć system na komputerze zdalnym?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Czy na pewno chcesz ponownie uruchomić komputer zdalny?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Czy na pewno chcesz ponownie uruchomić komputer zdalny w trybie awaryjnym?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Czy na pewno chcesz zakończyć sesję użytkownika na komputerze zdalnym?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Czy na pewno chcesz zablokować sesję użytkownika na komputerze zdalnym?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Czy na pewno chcesz uruchomić „%1” na komputerze zdalnym?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Czekaj na host</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Sesja %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Sesja %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Sesja została wstrzymana przez użytkownika zdalnego</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Sesja jest tymczasowo niedostępna</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Sesja jest trwale niedostępna</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Oczekiwanie na potwierdzenie przechwytywania ekranu przez użytkownika zdalnego</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Ekran urządzenia zdalnego jest zablokowany</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Błąd podczas odbierania strumienia wideo: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Hasło wygasło.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Konto jest zablokowane.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Konto jest wyłączone.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>Obraz PNG (*.png);;Obraz BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Nie udało się zapisać obrazu</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Nie można uruchomić skryptu na komputerze zdalnym.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Na komputerze zdalnym działa inny skrypt. Poczekaj na jego zakończenie i spróbuj ponownie.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tak na wszystkie</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nie na wszystkie</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Ukończono pomyślnie</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Brak zalogowanego użytkownika</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Nieprawidłowe żądanie</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Nieprawidłowa nazwa katalogu lub pliku</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Ścieżka już istnieje</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Nie znaleziono dysków</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Nie można otworzyć pliku do odczytu</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Nie można utworzyć ani zastąpić pliku</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Nie można zapisać do pliku</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Dysk nie jest gotowy</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Nieznany kod błędu</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Ścieżka w wybranych folderach jest dłuższa niż %L1 znaków.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Wybrane foldery zawierają ponad %L1 plików i folderów.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Nazwy w wybranych folderach mają łącznie ponad %L1 znaków.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Nazwa nie może zawierać znaków %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Przejdź do folderu nadrzędnego (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Odśwież (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Usuń zaznaczone obiekty (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Wyślij zaznaczone obiekty (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Nie udało się pobrać listy dysków: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Nie udało się pobrać listy plików: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Nie udało się utworzyć katalogu: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Nie udało się zmienić nazwy elementu: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>Zaznaczone obiekty: %1</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Wyślij	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Usuń	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Utwórz folder</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Nazwa folderu nie może być pusta.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Nazwa zawiera nieprawidłowe znaki.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Czy na pewno chcesz usunąć zaznaczone elementy?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Usuwanie plików</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Bieżące zadanie:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Tworzenie listy plików do usunięcia...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Usuwanie:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Anuluj usuwanie plików.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Usuwanie elementów.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Wystąpił błąd podczas pobierania listy plików: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Nie udało się usunąć „%1”: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Pomiń wszystkie</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Bieżące zadanie:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Tworzenie listy plików do skopiowania...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Szybkość:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Razem:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Element:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Anuluj przesyłanie plików.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Kopiowanie elementów.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Pomiń wszystkie</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Zastąp wszystkie</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Wystąpił błąd podczas tworzenia kolejki plików do skopiowania</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Nie udało się utworzyć katalogu „%1”: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Nie udało się utworzyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Nie udało się otworzyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Nie udało się zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Za mało wolnego miejsca na dysku dla „%1”</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Nie udało się odczytać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Nieznany typ błędu podczas kopiowania plików</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Komputer lokalny</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Komputer zdalny</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Błąd sesji: %1</translation>
    </message>
</context>
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>B/s</translation>
    </message>
    <message>
        <source>kB/s</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>GB/s</source>
        <translation>GB/s</translation>
    </message>
    <message>
        <source>TB/s</source>
        <translation>TB/s</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Gb/s</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mb/s</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>b/s</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatyczny</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Dane routera są uszkodzone. Edytuj router i wprowadź je ponownie.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Host jest osiągalny przez router, ale nie ustawiono żadnego routera. Dodaj router lub wprowadź adres hosta zamiast jego ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Nie udało się odczytać routera.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Router jest wyłączony. Włącz go w ustawieniach routera, aby połączyć się z tym hostem.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Host ma nieprawidłowy adres.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID hosta</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nazwa komputera</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Przestrzeń</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Ostatnie połączenie</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Ostatnia zmiana</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Host nie przesłał jeszcze danych telemetrycznych.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Nie udało się odczytać telemetrii hosta.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Telemetria hosta jest w nowszym formacie. Zaktualizuj klienta, aby ją wyświetlić.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znak.</numerusform>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znaki.</numerusform>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znaków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Komentarz jest za długi. Maksymalna długość komentarza to %n znak.</numerusform>
            <numerusform>Komentarz jest za długi. Maksymalna długość komentarza to %n znaki.</numerusform>
            <numerusform>Komentarz jest za długi. Maksymalna długość komentarza to %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Wprowadzono nieprawidłowy adres hosta.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Nazwa użytkownika nie może być pusta i może zawierać tylko litery, cyfry oraz znaki „_”, „-”, „.”.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Wprowadź zarówno nazwę użytkownika, jak i hasło, albo pozostaw oba pola puste.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Grupa nadrzędna:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Dodaj grupę</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Edytuj grupę</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Nie udało się odczytać grupy.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Nie udało się odczytać listy grup.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalne</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Grupa o tej nazwie już istnieje w wybranej grupie nadrzędnej.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Nie można dodać grupy</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Nie można zmienić grupy</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Nie udało się odczytać danych. Lista może być nieaktualna.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Adres / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nazwa hosta, adres IP lub ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Użyj zapisanych poświadczeń</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Poświadczenia:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Dodaj host</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Edytuj host</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Nie udało się odczytać listy poświadczeń.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Nie udało się odczytać listy profili.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Nie udało się odczytać danych z lokalnej bazy danych.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Host o tej nazwie już istnieje w wybranej grupie.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Nie można dodać hosta</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Nie można zmienić hosta</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Nie udało się odczytać listy grup.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalne</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Nie udało się pobrać informacji o hoście z lokalnej bazy danych.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Dane hosta są uszkodzone. Wprowadź je ponownie.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adres / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Ostatnie połączenie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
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
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Typ sesji</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Szybkie połączenie...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Poświadczenia...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profile...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Łącznik MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Zmień bazę danych...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Pole wyszukiwania</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Duże ikony</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Otwieraj sesje na kartach</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Pomoc online...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Zarządzanie</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Czy na pewno chcesz zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Zamknij wszystkie sesje, aby zmienić bazę danych.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Zamknij wszystkie okna dialogowe, aby zmienić bazę danych.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Zamknij wszystkie sesje, aby zablokować aplikację.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Zamknij wszystkie okna dialogowe, aby zablokować aplikację.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Ustawienia zawierają niezapisane zmiany. Zablokować aplikację bez zapisywania?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Ustawienia zawierają niezapisane zmiany. Zmienić bazę danych bez zapisywania?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Ustawienia zawierają niezapisane zmiany. Zamknąć aplikację bez zapisywania?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>Łącznik MCP jest już używany przez inne okno aplikacji.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Nie można włączyć łącznika MCP.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Nieznana aplikacja</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>Łącznik MCP. Połączono: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - połączono z AI</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Poświadczenia</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Nie można otworzyć przeglądarki internetowej. Pomoc online jest dostępna pod adresem:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Dodaj grupę</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Edytuj grupę</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Wyczyść zdarzenia</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Dodaj host</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Usuń host</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Edytuj host</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Kopiuj host</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Dodaj przestrzeń</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Edytuj przestrzeń</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Usuń przestrzeń</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Dodaj użytkownika</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Edytuj użytkownika</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Usuń użytkownika</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Utwórz kopię zapasową...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Przywróć z kopii zapasowej...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Automatyczne odświeżanie stanu</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Usuń hosty</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Kopia zapasowa Fyrel (*.fyrel-backup);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Eksport zakończony pomyślnie.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Wyeksportowano router</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Wyeksportowane hosty routera: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Wyeksportowane grupy lokalne: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Wyeksportowane hosty lokalne: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Wyeksportowane poświadczenia: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Wyeksportowane profile: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Import zakończony pomyślnie.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Zaimportowano router</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Zaimportowane hosty routera: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Zaimportowane grupy lokalne: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Zaimportowane hosty lokalne: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Zaimportowane poświadczenia: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Zaimportowane profile: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Niektóre rekordy bazy danych są uszkodzone. Napraw je lub usuń i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Nie udało się utworzyć kopii zapasowej.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Plik nie jest prawidłową kopią zapasową.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Nieobsługiwana wersja formatu pliku.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Nie można odszyfrować pliku podanym hasłem.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Kopia zapasowa nie zawiera danych, więc nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Nie udało się przywrócić z kopii zapasowej.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Wszystkie obecnie przechowywane dane zostaną usunięte i zastąpione zawartością kopii zapasowej. Zsynchronizowane dane na routerze i na innych urządzeniach konta zapisanego w kopii zapasowej również zostaną zastąpione. Kontynuować?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Wszystkie obecnie przechowywane dane zostaną usunięte i zastąpione zawartością kopii zapasowej. Kontynuować?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Baza danych jest niedostępna.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Przywróć z kopii zapasowej</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Kopia zapasowa została utworzona w innej instalacji. Wprowadź hasło główne używane w tamtej instalacji.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Dane hosta są uszkodzone. Edytuj host i wprowadź je ponownie.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Nie udało się pobrać informacji o hoście z lokalnej bazy danych.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(kopia)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Nie udało się dodać hosta do lokalnej bazy danych.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz usunąć host „%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Czy na pewno chcesz usunąć %Ln host?</numerusform>
            <numerusform>Czy na pewno chcesz usunąć %Ln hosty?</numerusform>
            <numerusform>Czy na pewno chcesz usunąć %Ln hostów?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Nie można usunąć hosta</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Nie udało się usunąć %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się usunąć %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się usunąć %n z wybranych hostów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz usunąć przestrzeń „%1”?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Nie udało się usunąć przestrzeni.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Czy na pewno chcesz usunąć grupę „%1”? Hosty przypisane do tej grupy lub jej podgrup zostaną przeniesione do katalogu głównego przestrzeni.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Nie udało się usunąć grupy.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Typ sesji „%1” nie jest dostępny dla Szybkiej pomocy.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Sprawdzanie kopii zapasowej: %1 z %2 rekordów</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Odczytywanie książki adresowej...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Odczytywanie książki adresowej: %1 z %2 rekordów</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Odczytywanie pliku...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Zapisywanie książki adresowej...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Zapisywanie pliku...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Usunięto %1 z %2 hostów...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Usuwanie zostało anulowane.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>Usunięto %Ln z wybranych hostów.</numerusform>
            <numerusform>Usunięto %Ln z wybranych hostów.</numerusform>
            <numerusform>Usunięto %Ln z wybranych hostów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tak na wszystkie</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nie na wszystkie</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Nie udało się połączyć z serwerem przekaźnikowym</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID hosta</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Adres hosta</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Adres klienta</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Przesłano</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynność</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Proces bezczynności systemu</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Nieznany proces</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Funkcje pulpitu</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Włącz schowek</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Pokazuj kształt zdalnego kursora</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Pokazuj położenie zdalnego kursora</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Wyłącz efekty pulpitu</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Wyłącz tapetę pulpitu</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Zablokuj komputer po rozłączeniu</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Blokuj zdalne wprowadzanie</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Wysyłaj kombinacje klawiszy</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Ekran pulpitu</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Preferowana rozdzielczość:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Skaluj obraz do rozmiaru okna po stronie hosta</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Nagrywanie pulpitu</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Automatycznie rozpoczynaj nagrywanie sesji po połączeniu</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Ścieżka zapisu:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>Połączenia UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Zezwalaj na połączenia bezpośrednie</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Zezwalaj na UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Zezwalaj na protokół PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Zezwalaj na protokół NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Zezwalaj na protokół UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Dodaj profil...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Zmień nazwę profilu...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Usuń profil</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znak.</numerusform>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znaki.</numerusform>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Profil o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczna</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Dodaj profil</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Nie można dodać profilu.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Nie udało się odczytać profilu.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Zmień nazwę profilu</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Nie można zmienić nazwy profilu.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz usunąć profil „%1”?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Nie można usunąć profilu.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Wybierz ścieżkę</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Nie udało się odczytać listy profili.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Nie można zapisać profilu.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Profil jest uszkodzony. Napraw go lub usuń.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Kończenie pracy przed zamknięciem aplikacji...</translation>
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
        <translation>Szybkie połączenie</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nazwa hosta, adres IP lub ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Wprowadzono nieprawidłowy adres hosta.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Czas połączenia</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Rozmiar puli</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nazwa komputera</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Router %1 nie przeprowadził uwierzytelniania dwuskładnikowego. Zalogowanie nie jest możliwe.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Zalogowano jako inny użytkownik. Synchronizacja danych została wyłączona.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Adres lub nazwa komputera klienta</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, nazwa komputera lub adres hosta</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Resetuj filtr</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementów na stronie:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Wszystkie typy sesji</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n wpis</numerusform>
            <numerusform>%n wpisy</numerusform>
            <numerusform>%n wpisów</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nie można otworzyć pliku do zapisu.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementów na stronie:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n klient</numerusform>
            <numerusform>%n klientów</numerusform>
            <numerusform>%n klientów</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz rozłączyć klienta „%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Czy na pewno chcesz rozłączyć %n klienta?</numerusform>
            <numerusform>Czy na pewno chcesz rozłączyć %n klientów?</numerusform>
            <numerusform>Czy na pewno chcesz rozłączyć %n klientów?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Nie udało się rozłączyć %n z wybranych klientów.</numerusform>
            <numerusform>Nie udało się rozłączyć %n z wybranych klientów.</numerusform>
            <numerusform>Nie udało się rozłączyć %n z wybranych klientów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nie można otworzyć pliku do zapisu.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Historia zdarzeń została wyczyszczona.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Synchronizacja danych zostanie zresetowana po połączeniu z routerem %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Łączenie z routerem %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Zbyt wiele nieudanych prób. Router %1 ponownie przyjmie kody za około %2 min.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Router %1 nie zaakceptował kodu.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Router %1 oczekuje na kod dwuskładnikowy.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Nawiązano połączenie z routerem %1.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Wersja routera %1 jest nowsza niż wersja klienta (%2 &gt; %3). Zaktualizuj klienta.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Błąd sieci: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Rozłączono z routerem %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Synchronizacja danych jest włączona.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Nie można otworzyć klucza synchronizacji hasłem konta. Zaloguj się bieżącym hasłem na urządzeniu, które jest już zsynchronizowane.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Błąd synchronizacji: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Router zwrócił nieprawidłową odpowiedź na synchronizację.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Synchronizacja została zatrzymana z powodu błędu na tym urządzeniu.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Nie można zapisać użytkownika routera %1. Synchronizacja danych nie działa w tym połączeniu.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Router odrzucił żądanie.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Nieznany błąd wewnętrzny.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Nieprawidłowy identyfikator wpisu.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Przekazano nieprawidłowe dane.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Rekord o podanej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Nie znaleziono rekordu. Lista może być nieaktualna.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Odmowa dostępu.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Dane na routerze uległy zmianie. Odśwież listę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Utracono połączenie z routerem.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Host o podanym ID nie jest online.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Brak dostępnych przekaźników lub pula kluczy jest pusta.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Zbyt wiele żądań połączenia. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Osiągnięto limit liczby rekordów.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Nieznany typ błędu.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Grupa nadrzędna:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Dodaj grupę</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Edytuj grupę</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Nie udało się pobrać listy grup.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Nazwa grupy nie może być pusta.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Nieznany błąd wewnętrzny.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementów na stronie:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n host</numerusform>
            <numerusform>%n hosty</numerusform>
            <numerusform>%n hostów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Właściwości hosta</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Nazwa wyświetlana:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Przestrzeń:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Użyj zapisanych poświadczeń</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Poświadczenia:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Nie udało się odczytać listy profili.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Nie udało się odczytać listy poświadczeń.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Nie udało się odczytać poświadczeń hosta.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Poświadczenia hosta są uszkodzone. Wprowadź je ponownie.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Nie udało się pobrać listy przestrzeni.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Nieprzypisany</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Nie udało się pobrać listy grup.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Wprowadź zarówno nazwę użytkownika, jak i hasło, albo pozostaw oba pola puste.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Nie udało się zapisać poświadczeń.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Nie udało się zapisać profilu.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>ID hosta</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Resetuj filtr</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementów na stronie:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Wszystkie przestrzenie</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Poza przestrzeniami</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n host</numerusform>
            <numerusform>%n hosty</numerusform>
            <numerusform>%n hostów</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz rozłączyć host „%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Czy na pewno chcesz rozłączyć %n host?</numerusform>
            <numerusform>Czy na pewno chcesz rozłączyć %n hosty?</numerusform>
            <numerusform>Czy na pewno chcesz rozłączyć %n hostów?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Nie udało się rozłączyć %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się rozłączyć %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się rozłączyć %n z wybranych hostów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>Zostanie usunięty %n host.</numerusform>
            <numerusform>Zostaną usunięte %n hosty.</numerusform>
            <numerusform>Zostanie usuniętych %n hostów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Usunięcie hosta spowoduje usunięcie całej jego konfiguracji połączenia z routerem oraz odinstalowanie aplikacji na hoście. Tej operacji nie można cofnąć. Czy na pewno chcesz to zrobić?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Nie udało się usunąć %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się usunąć %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się usunąć %n z wybranych hostów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Nie udało się sprawdzić aktualizacji na %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się sprawdzić aktualizacji na %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się sprawdzić aktualizacji na %n z wybranych hostów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nie można otworzyć pliku do zapisu.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Router wysłał %1 wierszy dla strony o rozmiarze %2; wyświetlane jest tylko pierwsze %2.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz rozłączyć węzeł „%1”?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz rozłączyć przekaźnik „%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Czy na pewno chcesz rozłączyć %n przekaźnik?</numerusform>
            <numerusform>Czy na pewno chcesz rozłączyć %n przekaźniki?</numerusform>
            <numerusform>Czy na pewno chcesz rozłączyć %n przekaźników?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Nie udało się rozłączyć %n z wybranych przekaźników.</numerusform>
            <numerusform>Nie udało się rozłączyć %n z wybranych przekaźników.</numerusform>
            <numerusform>Nie udało się rozłączyć %n z wybranych przekaźników.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nie można otworzyć pliku do zapisu.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Router zaakceptował nowe hasło, ale rekord nie został zaktualizowany.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Router nie potwierdził zmiany. Zapisane hasło nie zostało zmienione; jeśli router zastosował zmianę, zaloguj się nowym hasłem.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Router oczekuje na kod dwuskładnikowy.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Wprowadź kod</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Uwierzytelnianie dwuskładnikowe zostało zablokowane po zbyt wielu nieudanych próbach.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Dla tego routera należy skonfigurować uwierzytelnianie dwuskładnikowe.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Skonfiguruj</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementów na stronie:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Zatwierdzenie hosta da mu stały dostęp do routera. Czy na pewno chcesz zatwierdzić host „%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Zatwierdzenie hostów da im stały dostęp do routera. Czy na pewno chcesz zatwierdzić %n host?</numerusform>
            <numerusform>Zatwierdzenie hostów da im stały dostęp do routera. Czy na pewno chcesz zatwierdzić %n hosty?</numerusform>
            <numerusform>Zatwierdzenie hostów da im stały dostęp do routera. Czy na pewno chcesz zatwierdzić %n hostów?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Nie udało się zatwierdzić hosta.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Nie udało się zatwierdzić %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się zatwierdzić %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się zatwierdzić %n z wybranych hostów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Właściwości użytkownika</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Hasło (powtórz):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Poziom dostępu:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Wyłącz konto użytkownika</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Resetuj uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Ostatnia aktywność</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Wyloguj wszystkie</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Menedżer</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Nie udało się pobrać listy użytkowników.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Użytkownik został usunięty z innej konsoli.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Kliknij dwukrotnie, aby zmienić</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Router przechowuje zapisany adres e-mail: adres można zmienić, ale nie można go usunąć.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>Adres e-mail jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Nazwa użytkownika nie może być pusta i może zawierać tylko litery, cyfry oraz znaki _, -, ., @. Nie może składać się wyłącznie z cyfr.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Wprowadzone hasła nie są zgodne.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Hasło nie może być dłuższe niż %n znak.</numerusform>
            <numerusform>Hasło nie może być dłuższe niż %n znaki.</numerusform>
            <numerusform>Hasło nie może być dłuższe niż %n znaków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Hasło nie może być krótsze niż %n znak.</numerusform>
            <numerusform>Hasło nie może być krótsze niż %n znaki.</numerusform>
            <numerusform>Hasło nie może być krótsze niż %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Wprowadzone hasło nie spełnia wymagań bezpieczeństwa!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i nie powinno być krótsze niż %n znak.</numerusform>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i nie powinno być krótsze niż %n znaki.</numerusform>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i nie powinno być krótsze niż %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Czy chcesz wprowadzić inne hasło?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Nieznany błąd wewnętrzny podczas tworzenia lub modyfikowania użytkownika.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Wprowadzona nazwa użytkownika już istnieje.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Zresetowanie uwierzytelniania dwuskładnikowego wyloguje Cię ze wszystkich sesji i wymusi ponowną rejestrację przy następnym logowaniu. Kontynuować?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Zresetowanie uwierzytelniania dwuskładnikowego wyloguje tego użytkownika ze wszystkich sesji i wymusi ponowną rejestrację przy następnym logowaniu. Kontynuować?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Token Twojej bieżącej sesji.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>To jest token Twojej bieżącej sesji. Jego unieważnienie spowoduje rozłączenie. Kontynuować?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Czy na pewno chcesz wylogować tego użytkownika z tej sesji?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Czy na pewno chcesz wylogować tego użytkownika ze wszystkich sesji?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementów na stronie:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Nie udało się pobrać listy użytkowników.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n użytkownik</numerusform>
            <numerusform>%n użytkowników</numerusform>
            <numerusform>%n użytkowników</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Nie można usunąć wbudowanego użytkownika.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz usunąć użytkownika „%1”?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Nie udało się pobrać listy przestrzeni.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Przestrzeń została usunięta z innej konsoli.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Nie udało się pobrać listy użytkowników.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Nazwa przestrzeni nie może być pusta.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Przestrzeń o podanej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Przestrzeń została zmieniona z innej konsoli. Listy są odświeżane – sprawdź zmiany i zapisz ponownie.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Czy na pewno chcesz usunąć host z przestrzeni?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Właściwości przestrzeni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Dostępni użytkownicy</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Przyznaj dostęp wybranemu użytkownikowi</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Odbierz dostęp wybranemu użytkownikowi</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Użytkownicy z dostępem</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Hosty</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Nieprzypisane hosty</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Przenieś wybrany host do przestrzeni</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Usuń wybrany host z przestrzeni</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Hosty w przestrzeni</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Skrypt jest wykonywany...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Skrypt zakończył działanie.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adres / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln wynik</numerusform>
            <numerusform>%Ln wyniki</numerusform>
            <numerusform>%Ln wyników</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>ponad %L1 wyników</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Monitor %1 (główny)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Cały pulpit</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Oczekiwanie na wznowienie</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Oczekiwanie na wstrzymanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymana</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Uruchomiona</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Oczekiwanie na uruchomienie</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Oczekiwanie na zatrzymanie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymana</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Rozruchowy</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systemowy</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>Ustawienia zawierają niezapisane zmiany. Zainstalować aktualizację bez zapisywania?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Motyw:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Nazwa wyświetlana po połączeniu:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Wprowadź nazwę lub pozostaw pole puste</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Pytaj o potwierdzenie przy zamykaniu aplikacji</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Dane routera są uszkodzone. Wprowadź je ponownie.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Nazwa hosta lub adres IP</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Poziom dostępu:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Synchronizuj dane</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Resetuj synchronizację...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Serwer proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Twórz kopie zapasowe przy uruchamianiu aplikacji</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Przechowuj kopie zapasowe przez:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Blokuj po okresie bezczynności:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Odblokowuj automatycznie przy uruchomieniu</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Zmień hasło główne...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Łącznik MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Zezwalaj na używanie MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Dodaj to polecenie do serwerów MCP aplikacji AI:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Dozwolone typy sesji</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Potwierdzaj akcje automatycznie</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Zezwalaj na logowanie przy użyciu zapisanych poświadczeń</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Sprawdzaj aktualizacje przy uruchamianiu</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Kanał aktualizacji:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Serwer aktualizacji:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Klucz publiczny:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Zmień serwer aktualizacji...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Ustawienia zawierają niezapisane zmiany. Zamknąć kartę bez zapisywania?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 tydzień</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 tygodnie</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 miesiąc</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 miesięcy</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 rok</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Menedżer</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Nie blokuj</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez serwera proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Wybierz ścieżkę</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Nie udało się zapisać ustawień.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Nowy język zostanie zastosowany po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Nie udało się odczytać routera.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Wprowadzono nieprawidłowy adres routera.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Nazwa użytkownika nie może być pusta i może zawierać tylko litery, cyfry oraz znaki _, -, . (kropka).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Hasło nie może być puste.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Nie udało się zapisać routera.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Zsynchronizowane dane tego urządzenia zostaną wysłane do magazynu konta „%1”. Kontynuować?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Zsynchronizowane dane na routerze i na innych urządzeniach konta zostaną zastąpione danymi tego urządzenia. Zresetować synchronizację?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Nie udało się zresetować synchronizacji.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Odblokuj automatycznie</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Wprowadź hasło główne, aby automatycznie odblokowywać aplikację przy uruchomieniu.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Nieprawidłowe hasło główne.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Nie można odblokować bazy danych.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Nie można włączyć automatycznego odblokowywania.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Zmień hasło główne</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Wprowadź bieżące hasło i wybierz nowe.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Nieprawidłowe bieżące hasło.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Niektóre rekordy bazy danych są uszkodzone. Napraw je lub usuń i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Nie można zmienić hasła.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Ustawienia zostaną zastosowane po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilny</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>Nie można odczytać ustawień serwera proxy.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Wprowadzono nieprawidłowy adres serwera proxy.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Lokalne</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Nie udało się odczytać danych. Lista może być nieaktualna.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Hasło nie może być krótsze niż %n znak.</numerusform>
            <numerusform>Hasło nie może być krótsze niż %n znaki.</numerusform>
            <numerusform>Hasło nie może być krótsze niż %n znaków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Hasło nie może być dłuższe niż %n znak.</numerusform>
            <numerusform>Hasło nie może być dłuższe niż %n znaki.</numerusform>
            <numerusform>Hasło nie może być dłuższe niż %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Wprowadzone hasło nie spełnia wymagań bezpieczeństwa!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i nie powinno być krótsze niż %n znak.</numerusform>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i nie powinno być krótsze niż %n znaki.</numerusform>
            <numerusform>Hasło musi zawierać małe i wielkie litery oraz cyfry i nie powinno być krótsze niż %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Czy chcesz wprowadzić inne hasło?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz usunąć grupę „%1”?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Nie można usunąć grupy</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Zmiana hasła. Oczekiwanie na ponowne zalogowanie sesji...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Nie udało się przenieść grupy.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Grupa o tej nazwie już istnieje w wybranej grupie nadrzędnej.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Host o tej nazwie już istnieje w wybranej grupie.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Nie udało się przenieść hosta do wybranej grupy.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n z wybranych hostów nie został przeniesiony, ponieważ w wybranej grupie istnieją już hosty o takich samych nazwach.</numerusform>
            <numerusform>%n z wybranych hostów nie zostały przeniesione, ponieważ w wybranej grupie istnieją już hosty o takich samych nazwach.</numerusform>
            <numerusform>%n z wybranych hostów nie zostało przeniesionych, ponieważ w wybranej grupie istnieją już hosty o takich samych nazwach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Nie udało się przenieść %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się przenieść %n z wybranych hostów.</numerusform>
            <numerusform>Nie udało się przenieść %n z wybranych hostów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Nie udało się przenieść hostów do wybranej grupy.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Router wysłał %1 przestrzeni; wyświetlane są tylko pierwsze %2.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Router wysłał %1 grup przestrzeni „%2”; wyświetlane są tylko pierwsze %3.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Przenieś hosty</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Przeniesiono %1 z %2 hostów...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Przenoszenie zostało anulowane.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>Przeniesiono %Ln z wybranych hostów.</numerusform>
            <numerusform>Przeniesiono %Ln z wybranych hostów.</numerusform>
            <numerusform>Przeniesiono %Ln z wybranych hostów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Przestrzenie routera zawierają łącznie ponad %1 grup; grupy %2 przestrzeni nie są wyświetlane w całości.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>Dziennik dostępu</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Klienci</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Zatwierdzone hosty</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Szybka pomoc</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Przekaźniki</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Niezatwierdzone hosty</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Szukaj w Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nazwa procesu</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Adres lokalny</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Port lokalny</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Adres zdalny</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Port zdalny</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Dostawca sterownika</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID urządzenia</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Szukaj w Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Typ uruchomienia</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Plik wykonywalny</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Pierwsze</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Typ zdarzeń</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID zdarzenia</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Ścieżka pliku</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Liczba blokad</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesji</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Miejsce docelowe</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metryka</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Typ uruchomienia</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Plik wykonywalny</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiuj nazwę</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiuj wartość</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Zapisz (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Drukuj (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Odśwież (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Plik HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Plik HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Nie udało się zapisać pliku: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Dyski</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Karty graficzne</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitory</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drukarki</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Opcje zasilania</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Sterowniki</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Usługi</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Procesy</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Karty sieciowe</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Trasy</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Udziały sieciowe</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Otwarte pliki</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Zmienne środowiskowe</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Dzienniki zdarzeń</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Grupy użytkowników</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Host wysłał listę zawierającą więcej niż %1 pozycji; wyświetlane jest tylko pierwsze %1.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Host wysłał listy zawierające więcej niż %1 pozycji; z każdej wyświetlane jest tylko pierwsze %1.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Host wysłał listy dłuższe, niż ta strona przechowuje; z każdej wyświetlane są tylko pierwsze pozycje.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Host wysłał tekst dłuższy niż %1; wyświetlany jest tylko jego początek.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Host wysłał teksty dłuższe niż %2 (liczba: %1); z każdego wyświetlany jest tylko początek.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Właściwości procesora</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Pamięci podręczne</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Zestaw instrukcji</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Funkcje zabezpieczeń</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Funkcje zarządzania energią</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Funkcje wirtualizacji</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Inne funkcje</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Obudowy procesora</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Rdzenie fizyczne</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Rdzenie logiczne</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Pamięć podręczna danych L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Pamięć podręczna instrukcji L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Pamięć podręczna L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asocjacyjność</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>W pełni asocjacyjna</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-drożna</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Rozmiar linii</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Zbiory</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Współdzielona przez</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>Wątki: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>Właściwości DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Płyta główna</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Obudowa</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Procesory</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Pamięci podręczne</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Złącza portów</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Gniazda systemowe</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Urządzenia zintegrowane</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Ciągi OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Opcje konfiguracji</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Macierze pamięci</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Urządzenia pamięci</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Błędy pamięci</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Adresy macierzy pamięci</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Adresy urządzeń pamięci</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Czujniki napięcia</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Urządzenia chłodzące</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Czujniki temperatury</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Czujniki prądu</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Rozruch systemu</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Informacje dodatkowe</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Urządzenie TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Dodatkowe informacje o procesorze</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Spis oprogramowania układowego</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Płyta %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Obudowa %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Procesor %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Pamięć podręczna L%1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Gniazdo %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Urządzenie %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Macierz %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Rekord %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Zakres %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Czujnik %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Wpis %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Oprogramowanie układowe %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Data wydania</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Rozmiar ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Charakterystyka</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Numer inwentarzowy</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Położenie w obudowie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Płyta nadrzędna</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Wymaga płyty rozszerzeń</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Wymienny</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Wymienialny</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Wymiana podczas pracy</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Numer SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Stan przy uruchomieniu</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Stan zasilacza</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Stan termiczny</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Stan zabezpieczeń</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Przewody zasilające</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowano</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Rodzina</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Oznaczenie gniazda</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Gniazdo</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Typ gniazda</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Zegar zewnętrzny</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maksymalna szybkość</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Bieżąca szybkość</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Liczba rdzeni</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Włączone rdzenie</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Liczba wątków</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Włączone wątki</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Numer części</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Obsługa 64 bitów</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Wielordzeniowy</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Wątek sprzętowy</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Ochrona przed wykonaniem</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Rozszerzona wirtualizacja</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Sterowanie zasilaniem/wydajnością</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Zainstalowany rozmiar</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maksymalny rozmiar</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Typ SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Obsługiwane typy SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Typ korekcji błędów</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asocjacyjność</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>W gnieździe</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Typ portu</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Oznaczenie wewnętrzne</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Typ złącza wewnętrznego</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Oznaczenie zewnętrzne</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Typ złącza zewnętrznego</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Oznaczenie</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Szerokość magistrali danych</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Bieżące użycie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Adres magistrali</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Zasilanie 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Zasilanie 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Współdzielone</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Sygnał PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Podłączanie podczas pracy</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Sygnał SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Rozwidlenie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Instancja typu</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Ciąg %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opcja %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Zastosowanie</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Korekcja błędów</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maksymalna pojemność</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Liczba urządzeń</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Szczegóły typu</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologia</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Skonfigurowana szybkość</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Całkowita szerokość</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Szerokość danych</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Ranga</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Minimalne napięcie</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maksymalne napięcie</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Skonfigurowane napięcie</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Rozmiar nieulotny</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Rozmiar ulotny</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Rozmiar pamięci podręcznej</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Rozmiar logiczny</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Ziarnistość</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Syndrom producenta</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Adres macierzy pamięci</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Adres urządzenia</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Macierz</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Adres początkowy</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Adres końcowy</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Szerokość partycji</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Pozycja wiersza partycji</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Pozycja przeplotu</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Głębokość danych przeplotu</translation>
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
        <translation>Wartość nominalna</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Wartość maksymalna</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Wartość minimalna</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Grupa jednostki chłodzącej</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Szybkość nominalna</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 obr./min</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Stan rozruchu</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Ciąg</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Powiązany uchwyt</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Powiązane przesunięcie</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID producenta</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Wersja specyfikacji</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Konfigurowalne przez oprogramowanie układowe</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Konfigurowalne przez oprogramowanie</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Konfigurowalne przez OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Format wersji</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Najniższa obsługiwana wersja</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Format ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Możliwość aktualizacji</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Ochrona przed zapisem</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Składnik %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Powiązane składniki</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Wersja SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Struktury</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Rozmiar struktur</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Oczekiwanie na wznowienie</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Oczekiwanie na wstrzymanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymana</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Uruchomiona</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Oczekiwanie na uruchomienie</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Oczekiwanie na zatrzymanie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymana</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Rozruchowy</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systemowy</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Typ magistrali</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Typ nośnika</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Półprzewodnikowy</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Obrotowy</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Prędkość obrotowa</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 obr./min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Rozmiar pamięci podręcznej</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Wymienny</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Inspekcja zakończona sukcesem</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Inspekcja zakończona niepowodzeniem</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Host wysłał więcej zdarzeń niż żądane %1; wyświetlane jest tylko pierwsze %1.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Właściciel</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizacja</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Klucz produktu</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Identyfikator produktu</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Wersja licencji</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Typ licencji</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Nieznane pole</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Katalog domowy</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Hasło wygasło</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Hasło nigdy nie wygasa</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Ostatnie logowanie</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Nazwa monitora</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Nazwa producenta</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID monitora</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Wersja EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Data produkcji</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Tydzień %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Przekątna</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Częstotliwość pozioma</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Częstotliwość pionowa</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Zegar pikseli</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maksymalny zegar pikseli</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Typ sygnału wejściowego</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Obsługiwane funkcje</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Obsługiwane tryby wideo</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogowy</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Cyfrowy</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Nazwa karty</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Typ interfejsu</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Szybkość połączenia</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP włączone</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Serwer DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Serwer DHCP nr %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adres nr %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Brama nr %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Ścieżka lokalna</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Bieżące użycia</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maksymalna liczba użyć</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Bez ograniczeń</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Data produkcji</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Unikatowy identyfikator</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Pojemność projektowa</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Pojemność przy pełnym naładowaniu</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Zużycie</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Bieżąca pojemność</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Rozładowywanie</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Zasilanie sieciowe podłączone</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Źródło zasilania</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Stan baterii</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Procent naładowania baterii</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Pełny czas pracy baterii</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Pozostały czas pracy baterii</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Bateria nr %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Bateria (DC)</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Sieć (AC)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Brak baterii</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Współdzielone</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nazwa udziału</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Liczba zadań</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Nieznany proces</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Proces bezczynności systemu</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Oczekiwanie na wznowienie</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Oczekiwanie na wstrzymanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymana</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Uruchomiona</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Oczekiwanie na uruchomienie</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Oczekiwanie na zatrzymanie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymana</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Rozruchowy</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systemowy</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Atrybut</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Najgorsza</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surowa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Dane o kondycji</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Nieznany atrybut</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Zawsze zaliczony</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Wartość jest prawidłowa</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Ostrzeżenie. Wartość wskazuje na zbliżającą się awarię</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Ostrzeżenie. Wartość jest nieprawidłowa</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Pojemność zapasowa jest poniżej progu</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Temperatura jest poza zakresem roboczym</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Niezawodność jest obniżona</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Nośnik jest w trybie tylko do odczytu</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Awaria urządzenia kopii zapasowej pamięci ulotnej</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Obszar pamięci trwałej jest zawodny</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Ostrzeżenie krytyczne</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Czujnik temperatury %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Dostępna pojemność zapasowa</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Próg dostępnej pojemności zapasowej</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Procent zużycia</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Odczytane dane</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Zapisane dane</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Polecenia odczytu hosta</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Polecenia zapisu hosta</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Czas zajętości kontrolera</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Cykle zasilania</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Czas pracy</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Niebezpieczne wyłączenia</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Błędy nośnika</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Wpisy dziennika błędów</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Czas w temperaturze ostrzegawczej</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Czas w temperaturze krytycznej</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domena</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Grupa robocza</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Czas działania</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Wersja hosta</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Wersja klienta</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Wersja routera</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Informacje o Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Klucz licencyjny</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Data instalacji</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Ostatni użytkownik</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Płyta główna</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Obudowy procesora</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Rdzenie</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Wątki</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowano</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (wolne: %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Dyski logiczne</translation>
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
        <translation>Opis</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Ciąg karty</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Ciąg BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Typ układu</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Typ DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Magistrala %1, urządzenie %2, funkcja %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Rozmiar pamięci</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Użyta pamięć</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Rozmiar pamięci współdzielonej</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Użyta pamięć współdzielona</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Częstotliwość pamięci</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Data sterownika</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Wersja sterownika</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Dostawca sterownika</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Model sterownika</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Maksymalna temperatura</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Prędkość wentylatora</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 obr./min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maksymalna prędkość wentylatora</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Pobór mocy</translation>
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
        <translation>Informacje o systemie</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Menedżer zadań</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Procesy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID procesu</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesji</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Pamięć (prywatny zestaw roboczy)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Pamięć (zestaw roboczy)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Pamięć (szczytowy zestaw roboczy)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Pamięć (zmiana zestawu roboczego)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Wątki</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Ścieżka obrazu</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Zakończ zadanie</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Usługi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Typ uruchomienia</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nazwa klienta</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Odświeżanie</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Procesy: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Obciążenie CPU: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Pamięć fizyczna: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Czy na pewno chcesz zakończyć proces „%1”?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Czy na pewno chcesz rozłączyć sesję użytkownika „%1”?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Czy na pewno chcesz zakończyć sesję użytkownika „%1”?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Szybkość aktualizacji</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Naruszenie protokołu komunikacyjnego.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Błąd kryptograficzny (szyfrowanie lub odszyfrowywanie wiadomości nie powiodło się).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Wskazany typ sesji jest niedozwolony dla tego użytkownika.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Wersja aplikacji, z którą się łączysz, jest niższa niż minimalna obsługiwana wersja.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Wystąpił błąd sieci (np. kabel sieciowy został przypadkowo odłączony).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Połączenie zostało odrzucone przez drugą stronę (lub przekroczono limit czasu).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Host zdalny zamknął połączenie.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Nie znaleziono adresu hosta.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Przekroczono limit czasu operacji na gnieździe.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Wskazany adres jest już używany i został ustawiony jako wyłączny.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Wskazany adres nie należy do hosta.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Serwer proxy wymaga uwierzytelnienia lub poświadczenia są nieprawidłowe.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Serwer proxy odrzucił połączenie lub wysłał nieprawidłową odpowiedź.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Serwer proxy nie mógł połączyć się z hostem docelowym.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Czas uruchomienia usługi</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Uruchomienia usługi w ciągu 7 dni</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Kanał aktualizacji</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Serwer aktualizacji</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Aktualizacje automatyczne</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Częstotliwość sprawdzania aktualizacji</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Ostatnie sprawdzenie aktualizacji</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Wynik ostatniego sprawdzenia aktualizacji</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Ostatnie połączenie przychodzące</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Udane logowania w ciągu 7 dni</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Udane logowania od uruchomienia usługi</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Nieudane logowania w ciągu 7 dni</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Nieudane logowania od uruchomienia usługi</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Połączenia w ciągu 7 dni</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Połączenia od uruchomienia usługi</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Łączna liczba użytkowników</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Włączeni użytkownicy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Ochrona ustawień hasłem</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Włączona</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Wyłączona</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 lub więcej</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Raz dziennie</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Raz w tygodniu</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Raz w miesiącu</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Co %n dzień</numerusform>
            <numerusform>Co %n dni</numerusform>
            <numerusform>Co %n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilny</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>Brak aktualizacji</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Sprawdzanie nie powiodło się</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Nieobsługiwany pakiet</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Uszkodzony pakiet</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Instalacja nie powiodła się</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Instalacja rozpoczęta</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Instalacja zakończona pomyślnie</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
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
        <translation>Nazwa komputera</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Czas połączenia</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Wprowadź nazwę użytkownika i hasło, aby uwierzytelnić się na komputerze zdalnym.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Uwierzytelnianie nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Wprowadź 6-cyfrowy kod z aplikacji uwierzytelniającej.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Poprzedni kod nie został zaakceptowany.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Włącz uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Otwórz aplikację uwierzytelniającą TOTP (Google Authenticator, Microsoft Authenticator lub dowolną zgodną alternatywę) i dodaj nowe konto, skanując poniższy kod QR. Jeśli skanowanie kodu QR jest niedostępne, wpisz w aplikacji klucz konfiguracji.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Klucz konfiguracji:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Wprowadź 6-cyfrowy kod wyświetlany przez aplikację, aby potwierdzić:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Poprzedni kod nie został zaakceptowany.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Utwórz bazę danych</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Zmień nazwę bazy danych</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Usuń bazę danych</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Otwórz bazę danych</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Baza danych jest już otwarta.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Hasło główne tej bazy danych nie jest ustawione.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Baza danych jest otwarta w innym oknie. Zamknij je, aby zmienić nazwę bazy danych.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Wprowadź nową nazwę bazy danych.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Baza danych jest otwarta w innym oknie. Zamknij je, aby usunąć bazę danych.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Baza danych „%1” zostanie usunięta wraz ze wszystkimi rekordami i ustawieniami.
Usunąć bazę danych?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Nie można przenieść bazy danych do kosza. Usunąć ją trwale?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Nie można usunąć bazy danych.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Baza danych nr 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Nie można otworzyć bazy danych.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Nieprawidłowe hasło główne.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Nie można odblokować bazy danych.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Nie można utworzyć bazy danych.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Nie można zmienić nazwy bazy danych.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Wprowadź hasło główne, aby odblokować bazę danych.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Hasło główne tej bazy danych jest zapamiętane na tym komputerze.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Wprowadź nazwę i hasło główne nowej bazy danych.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Baza danych bez nazwy</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (otwarta)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znak.</numerusform>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znaki.</numerusform>
            <numerusform>Nazwa jest za długa. Maksymalna długość nazwy to %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Baza danych o tej nazwie już istnieje.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Bieżąca wersja:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Dostępna wersja:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Opis aktualizacji:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Trwa pobieranie aktualizacji...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Aktualizuj teraz!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Pobieranie informacji...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Zainstaluj aktualizację samodzielnie: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Aktualizacja zostanie pobrana. Po zakończeniu pobierania aplikacja zostanie automatycznie zamknięta.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Wszystkie połączone sesje zostaną zakończone. Nawiązanie połączenia nie będzie możliwe do czasu zakończenia aktualizacji.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Wszystkie niezapisane dane zostaną utracone.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Kontynuować?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Brak dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Błąd podczas pobierania informacji o aktualizacji.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Wystąpił błąd podczas pobierania aktualizacji: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Pobrany plik jest uszkodzony.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Wystąpił błąd podczas instalowania aktualizacji.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Instalowanie aktualizacji. Proszę czekać.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Serwer aktualizacji</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Serwer aktualizacji:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Klucz publiczny:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Jeśli serwer aktualizacji nie zostanie podany, używany jest serwer domyślny. Jeśli klucz publiczny nie zostanie podany, używany jest klucz wbudowany.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Wprowadzono nieprawidłowy adres serwera aktualizacji.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Wprowadź adres serwera aktualizacji.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Wprowadzono nieprawidłowy klucz publiczny.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Nie udało się zapisać serwera aktualizacji.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;brak użytkownika&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywna</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączona</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Zapytanie o połączenie</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączona</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynna</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Nasłuchiwanie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zresetowana</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nieczynna</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inicjowanie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Menedżer</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Typy sesji</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Nie można utworzyć katalogu na nagranie.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Nie można utworzyć pliku nagrania.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Wystąpił błąd podczas zapisywania nagrania.</translation>
    </message>
</context>
</TS>
