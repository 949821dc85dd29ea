<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Die Entwickler von Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Service-Informationen</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Spenden!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client ist freie Software, veröffentlicht unter der GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Eine Kopie der Lizenz finden Sie hier:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Übersetzungen der GNU-GPL-Lizenz finden Sie hier:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub-Seite:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Übersetzer</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Komponenten von Drittanbietern</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafiken und Bilder</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Symbole von %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>den Entwicklern von Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pfad: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Protokollverzeichnis: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Protokolldatei: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Build-Informationen</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-Zweig: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-Commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Kompilierung</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Kompilierungsdatum: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Kompilierungszeit: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Erkannte Probleme</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Keine Probleme erkannt</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versionsinformationen</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Sitzungstyp</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Client-Adresse</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Client-Computer</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client-Version</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>Client-Betriebssystem</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Host-ID</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Host-Computer</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Host-Adresse</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Es wurde ein ungültiger Ordnerpfad eingegeben.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Basisordner</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Interner Speicher</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Optisches Laufwerk</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Wechseldatenträger</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Netzlaufwerk</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM-Laufwerk</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Desktop-Ordner</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Stammverzeichnis</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Dokumentenordner</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Kameraordner</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Unbekanntes Laufwerk</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
            <numerusform>Das Passwort darf nicht kürzer als %n Zeichen sein.</numerusform>
            <numerusform>Das Passwort darf nicht kürzer als %n Zeichen sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Das eingegebene Passwort erfüllt die Sicherheitsanforderungen nicht!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Das Passwort muss Klein- und Großbuchstaben sowie Ziffern enthalten und darf nicht kürzer als %n Zeichen sein.</numerusform>
            <numerusform>Das Passwort muss Klein- und Großbuchstaben sowie Ziffern enthalten und darf nicht kürzer als %n Zeichen sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Möchten Sie ein anderes Passwort eingeben?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Autorisierung</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Benutzername und Passwort eingeben</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Verbindung mit Einmalpasswort</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Gespeicherte Anmeldedaten verwenden</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Anmeldedaten:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Anmeldedaten speichern</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Der Benutzername darf nicht leer sein.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Fyrel Chat</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Chat speichern...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Chat leeren</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Benutzer %1 ist dem Chat beigetreten (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Benutzer %1 hat den Chat verlassen (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 schreibt...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Benutzer %1 ist nicht angemeldet (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Benutzer %1 ist angemeldet (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Es sind keine Benutzer verbunden (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Die Nachricht ist zu lang. Die maximale Länge beträgt %n Zeichen.</numerusform>
            <numerusform>Die Nachricht ist zu lang. Die maximale Länge beträgt %n Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Im Verzeichnis „%1“ kann keine Sicherung erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Es kann keine Sicherung erstellt werden. Einige Einträge der Datenbank sind beschädigt. Reparieren oder löschen Sie sie.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Es kann keine Sicherung erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Das Adressbuch kann nicht in das neue Format übertragen werden. Das alte Adressbuch bleibt unverändert, und der nächste Start versucht es erneut. Die Einzelheiten stehen im Protokoll.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Den Dialog zur Datenbankauswahl anzeigen.</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Die Anzeige kann nicht geöffnet werden. Fyrel Client benötigt eine grafische Desktopsitzung.</translation>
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
        <translation>Computername</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Verbindungszeit</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Der angegebene Router ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Die Daten des Routers sind beschädigt. Bearbeiten Sie den Router und geben Sie ihn erneut ein.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Der angegebene Router ist offline.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Verbindung zum Host wird angefordert...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Verbindungsangebot erhalten.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Fehler beim Anfordern der Verbindung über den Router.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sitzung gestartet.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Verbindung zum Host %1 wird hergestellt...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Verbindung zum Host %1:%2 wird hergestellt...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Der Host ist noch nicht erreichbar. Warten auf erneute Verbindung...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Die Host-Version ist neuer als die Client-Version (%1 &gt; %2). Bitte aktualisieren Sie die Anwendung.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Zeitüberschreitung beim Warten auf die erneute Verbindung zum Host.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Zugangsdaten</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Der Name ist zu lang. Er darf höchstens %n Zeichen lang sein.</numerusform>
            <numerusform>Der Name ist zu lang. Er darf höchstens %n Zeichen lang sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Ungültiger Benutzername.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Der Benutzername darf nicht leer sein und darf nur Buchstaben, Ziffern und die Zeichen „_“, „-“, „.“ enthalten.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Geben Sie den Benutzernamen ein, zum Beispiel %1. Auf einem Computer in einer Domäne ist dies ein Domänenkonto.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Für ein Konto einer anderen Domäne fügen Sie die Domäne hinzu, zum Beispiel %1 oder %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Für ein lokales Konto auf einem Computer in einer Domäne stellen Sie %1 vor den Namen, zum Beispiel %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-Zugangsdaten</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Betriebssystem-Zugangsdaten</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Zugangsdaten hinzufügen</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Zugangsdaten bearbeiten</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Zugangsdaten können nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Zugangsdaten können nicht geändert werden</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Die Zugangsdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Die Zugangsdaten sind beschädigt. Geben Sie sie erneut ein.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Zugangsdaten exportieren</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Wählen Sie die zu exportierenden Zugangsdaten aus und geben Sie ein Passwort ein. Die Datei wird verschlüsselt; für den Import wird dasselbe Passwort benötigt.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Die Zugangsdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-Zugangsdaten (*.fyrel-credentials);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Export erfolgreich abgeschlossen.
Exportierte Zugangsdaten: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Die Zugangsdaten konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Zugangsdaten werden gelesen...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Zugangsdatendatei wird geschrieben...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Zugangsdaten importieren</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Wählen Sie eine Datei, geben Sie das Passwort ein, mit dem sie exportiert wurde, und öffnen Sie sie. Die markierten Zugangsdaten werden importiert, bereits vorhandene werden ersetzt.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Die Datei ist keine gültige Zugangsdatendatei.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Nicht unterstützte Version des Dateiformats.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Die Datei kann mit dem angegebenen Passwort nicht entschlüsselt werden.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Die Zugangsdaten konnten nicht importiert werden.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-Zugangsdaten (*.fyrel-credentials);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Die Zugangsdaten „%1“ können nicht geschrieben werden. Der Import wurde abgebrochen.
Hinzugefügte Zugangsdaten: %2
Ersetzte Zugangsdaten: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Import erfolgreich abgeschlossen.
Hinzugefügte Zugangsdaten: %1
Ersetzte Zugangsdaten: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Zugangsdatendatei wird gelesen...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Zugangsdaten werden importiert...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Zugangsdaten werden importiert: %1 von %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Der Import wurde abgebrochen.
Hinzugefügte Zugangsdaten: %1
Ersetzte Zugangsdaten: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Betriebssystem-Zugangsdaten</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-Zugangsdaten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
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
        <translation>Nicht ausgewählt</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Aktuelles Passwort:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Geben Sie das aktuelle Passwort ein.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Zugangsdaten exportieren...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Zugangsdaten importieren...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Zugangsdaten hinzufügen</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Zugangsdaten bearbeiten</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Zugangsdaten löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Möchten Sie die Zugangsdaten „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Die Zugangsdaten können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Die Daten konnten nicht gelesen werden. Die Liste ist möglicherweise veraltet.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Symbolleiste fixieren</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Automatische Größe</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Automatische Fenstergröße</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>In den Vollbildmodus wechseln oder zurück</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Automatisches Blättern</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Tastenkombinationen senden</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Strg+Alt+Entf</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Strg+Alt+Entf senden</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Erweitertes Menü</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Bildschirmfoto speichern...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Energieverwaltung</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Sitzung schließen</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Neu starten (abgesicherter Modus)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Im abgesicherten Modus neu starten</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Zwischenablage als Tastenanschläge einfügen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Task-Manager</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Tastenkombinationen</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Tastenkombination senden</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Sitzung wechseln</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Auflösung wählen</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Möchten Sie den entfernten Computer wirklich herunterfahren?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Möchten Sie den entfernten Computer wirklich neu starten?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Möchten Sie den entfernten Computer wirklich im abgesicherten Modus neu starten?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Möchten Sie die Benutzersitzung auf dem entfernten Computer wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Möchten Sie die Benutzersitzung auf dem entfernten Computer wirklich sperren?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Möchten Sie „%1“ wirklich auf dem entfernten Computer ausführen?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Auf den Host warten</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Sitzung %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Sitzung %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Die Sitzung wurde von einem entfernten Benutzer angehalten</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Die Sitzung ist vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Die Sitzung ist dauerhaft nicht verfügbar</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Warten auf die Bestätigung der Bildschirmaufnahme durch den entfernten Benutzer</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Der Bildschirm des entfernten Geräts ist gesperrt</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Fehler beim Empfang des Videostroms: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Das Passwort ist abgelaufen.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Das Konto ist gesperrt.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Das Konto ist deaktiviert.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG-Bild (*.png);;BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Das Bild konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Das Skript kann auf dem entfernten Computer nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Auf dem entfernten Computer läuft bereits ein anderes Skript. Warten Sie, bis es beendet ist, und versuchen Sie es erneut.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja für alle</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nein für alle</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Kein angemeldeter Benutzer</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Ungültige Anfrage</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Ungültiger Verzeichnis- oder Dateiname</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Pfad existiert bereits</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Keine Laufwerke gefunden</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Datei konnte nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Datei konnte nicht erstellt oder ersetzt werden</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>In die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Laufwerk nicht bereit</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Ein Pfad in den gewählten Ordnern ist länger als %L1 Zeichen.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Die gewählten Ordner enthalten mehr als %L1 Dateien und Ordner.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Die Namen in den gewählten Ordnern umfassen zusammen mehr als %L1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Der Name darf die Zeichen %1 nicht enthalten.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Zum übergeordneten Ordner wechseln (Rücktaste)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Aktualisieren (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Einen neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Ausgewählte Objekte löschen (Entf)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Ausgewählte Objekte senden (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Die Liste der Laufwerke konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Die Liste der Dateien konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Der Ordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Das Objekt konnte nicht umbenannt werden: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 Objekt(e) ausgewählt</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Senden	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Löschen	Entf</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>Ordner &amp;erstellen</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Der Ordnername darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Der Name enthält ungültige Zeichen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Möchten Sie die ausgewählten Objekte wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Löschen von Dateien</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Aktuelle Aufgabe:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Liste der zu löschenden Dateien wird erstellt...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Wird gelöscht:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Löschen der Dateien wird abgebrochen.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Objekte werden gelöscht.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Beim Abrufen der Dateiliste ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; konnte nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Aktuelle Aufgabe:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Liste der zu kopierenden Dateien wird erstellt...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Dateiübertragung wird abgebrochen.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Objekte werden kopiert.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Beim Erstellen der Warteschlange zum Kopieren ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Der Ordner &quot;%1&quot; konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Nicht genügend freier Speicherplatz auf dem Datenträger für &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Unbekannter Fehler beim Kopieren der Dateien</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Lokaler Computer</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Entfernter Computer</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Sitzungsfehler: %1</translation>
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
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Gbit/s</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbit/s</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bit/s</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Die Daten des Routers sind beschädigt. Bearbeiten Sie den Router und geben Sie sie erneut ein.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Der Host wird über einen Router erreicht, aber es ist kein Router eingerichtet. Fügen Sie einen Router hinzu oder geben Sie statt der ID die Adresse des Hosts ein.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Der Router konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Der Router ist ausgeschaltet. Schalten Sie ihn in den Router-Einstellungen ein, um sich mit diesem Host zu verbinden.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Der Host hat eine ungültige Adresse.</translation>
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
        <translation>Host-ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Computername</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Letzte Verbindung</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Der Host hat noch keine Telemetrie gemeldet.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Die Telemetrie des Hosts konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Die Telemetrie des Hosts liegt in einem neueren Format vor. Aktualisieren Sie den Client, um sie anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Name zu lang. Der Name darf höchstens %n Zeichen lang sein.</numerusform>
            <numerusform>Name zu lang. Der Name darf höchstens %n Zeichen lang sein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Kommentar zu lang. Der Kommentar darf höchstens %n Zeichen lang sein.</numerusform>
            <numerusform>Kommentar zu lang. Der Kommentar darf höchstens %n Zeichen lang sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Es wurde eine ungültige Hostadresse eingegeben.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Der Benutzername darf nicht leer sein und nur Buchstaben, Ziffern und die Zeichen &quot;_&quot;, &quot;-&quot;, &quot;.&quot; enthalten.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Geben Sie Benutzername und Passwort ein oder lassen Sie beide leer.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Übergeordnete Gruppe:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Die Gruppe konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Die Liste der Gruppen konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>In der gewählten übergeordneten Gruppe gibt es bereits eine Gruppe mit diesem Namen.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Die Gruppe konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Die Gruppe konnte nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Die Daten konnten nicht gelesen werden. Die Liste ist möglicherweise nicht aktuell.</translation>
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
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Adresse / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Hostname, IP-Adresse oder ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Gespeicherte Anmeldedaten verwenden</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Anmeldedaten:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Host hinzufügen</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Host bearbeiten</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Die Liste der Anmeldedaten konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Die Liste der Profile konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Die Daten der lokalen Datenbank konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>In der gewählten Gruppe gibt es bereits einen Host mit diesem Namen.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Der Host konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Der Host konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Die Liste der Gruppen konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Die Daten des Hosts konnten nicht aus der lokalen Datenbank gelesen werden.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Die Daten des Hosts sind beschädigt. Geben Sie sie erneut ein.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adresse / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Letzte Verbindung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>Übersprungen</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Sitzungstyp</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Schnellverbindung...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Zugangsdaten...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profile...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-Konnektor</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Datenbank wechseln...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Suchfeld</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Sitzungen in Tabs öffnen</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Online-Hilfe...</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Es kann kein Webbrowser geöffnet werden. Die Online-Hilfe finden Sie unter:
%1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Möchten Sie die Anwendung wirklich schließen?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Schließen Sie alle Sitzungen, um die Datenbank zu wechseln.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Schließen Sie alle Dialoge, um die Datenbank zu wechseln.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Schließen Sie alle Sitzungen, um die Anwendung zu sperren.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Schließen Sie alle Dialoge, um die Anwendung zu sperren.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Die Einstellungen enthalten ungespeicherte Änderungen. Die Anwendung ohne Speichern sperren?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Die Einstellungen enthalten ungespeicherte Änderungen. Die Datenbank ohne Speichern wechseln?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Die Einstellungen enthalten ungespeicherte Änderungen. Die Anwendung ohne Speichern schließen?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>Der MCP-Konnektor wird bereits von einem anderen Fenster der Anwendung verwendet.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Der MCP-Konnektor kann nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Unbekannte Anwendung</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP-Konnektor. Verbunden: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - KI ist verbunden</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Zugangsdaten</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Ereignisse löschen</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Host hinzufügen</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Host löschen</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Host bearbeiten</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Host kopieren</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Bereich hinzufügen</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Bereich bearbeiten</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Benutzer bearbeiten</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Sicherung erstellen...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Aus Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Status automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Hosts löschen</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel-Sicherung (*.fyrel-backup);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Der Export wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Router exportiert</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Exportierte Router-Hosts: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Exportierte lokale Gruppen: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Exportierte lokale Hosts: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Exportierte Anmeldedaten: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Exportierte Profile: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Der Import wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Router importiert</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Importierte Router-Hosts: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Importierte lokale Gruppen: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Importierte lokale Hosts: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Importierte Anmeldedaten: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Importierte Profile: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Einige Einträge der Datenbank sind beschädigt. Reparieren oder löschen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Die Sicherung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Die Datei ist keine gültige Sicherung.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Nicht unterstützte Version des Dateiformats.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Die Datei kann mit dem angegebenen Passwort nicht entschlüsselt werden.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Die Sicherung enthält keine Daten, daher wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Die Wiederherstellung aus der Sicherung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Alle jetzt gespeicherten Daten werden gelöscht und durch den Inhalt der Sicherung ersetzt. Die synchronisierten Daten auf dem Router und auf den anderen Geräten des in der Sicherung gespeicherten Kontos werden ebenfalls ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Alle jetzt gespeicherten Daten werden gelöscht und durch den Inhalt der Sicherung ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Die Datenbank ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Die Sicherung wurde in einer anderen Installation erstellt. Geben Sie das dort verwendete Master-Passwort ein.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Die Daten des Hosts sind beschädigt. Bearbeiten Sie den Host und geben Sie sie erneut ein.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Die Daten des Hosts konnten nicht aus der lokalen Datenbank gelesen werden.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(Kopie)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Der Host konnte nicht zur lokalen Datenbank hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Möchten Sie den Host &quot;%1&quot; wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Möchten Sie %Ln Host wirklich löschen?</numerusform>
            <numerusform>Möchten Sie %Ln Hosts wirklich löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Der Host konnte nicht entfernt werden</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>%n der gewählten Hosts konnte nicht gelöscht werden.</numerusform>
            <numerusform>%n der gewählten Hosts konnten nicht gelöscht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Möchten Sie den Bereich &quot;%1&quot; wirklich löschen?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Der Bereich konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Möchten Sie die Gruppe &quot;%1&quot; wirklich löschen? Hosts dieser Gruppe und ihrer Untergruppen werden auf die oberste Ebene des Bereichs verschoben.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Die Gruppe konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Der Sitzungstyp „%1“ ist für die Schnellhilfe nicht verfügbar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Sicherung wird geprüft: %1 von %2 Datensätzen</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Adressbuch wird gelesen...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Adressbuch wird gelesen: %1 von %2 Datensätzen</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Datei wird gelesen...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Adressbuch wird geschrieben...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Datei wird geschrieben...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>%1 von %2 Hosts gelöscht...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Das Löschen wurde abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln der gewählten Hosts wurde gelöscht.</numerusform>
            <numerusform>%Ln der gewählten Hosts wurden gelöscht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja für alle</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nein für alle</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Verbindung zum Relay-Server fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Host-ID</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Host-Adresse</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Client-Adresse</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Leerlaufprozess</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Unbekannter Prozess</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Desktop-Funktionen</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Audio aktivieren</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Zwischenablage aktivieren</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Form des entfernten Mauszeigers anzeigen</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Position des entfernten Mauszeigers anzeigen</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Desktop-Effekte deaktivieren</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Desktop-Hintergrundbild deaktivieren</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Computer beim Trennen sperren</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Entfernte Eingabe sperren</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Tastenkombinationen senden</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Desktop-Bildschirm</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Bevorzugte Auflösung:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Bild auf der Host-Seite an die Fenstergröße anpassen</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Desktop-Aufzeichnung</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Aufzeichnung von Sitzungen beim Verbinden automatisch starten</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Speicherpfad:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP-Verbindungen</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Direkte Verbindungen zulassen</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>UDP Hole Punching zulassen</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>PCP-Protokoll zulassen</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>NAT-PMP-Protokoll zulassen</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>UPnP-Protokoll zulassen</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Profil hinzufügen...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Profil umbenennen...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Der Name ist zu lang. Er darf höchstens %n Zeichen lang sein.</numerusform>
            <numerusform>Der Name ist zu lang. Er darf höchstens %n Zeichen lang sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Ein Profil mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Profil hinzufügen</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Das Profil kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Das Profil konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Das Profil kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Möchten Sie das Profil „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Das Profil kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Pfad wählen</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Die Liste der Profile konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Das Profil kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Das Profil ist beschädigt. Korrigieren oder löschen Sie es.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Wird vor dem Beenden der Anwendung abgeschlossen...</translation>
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
        <translation>Schnellverbindung</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Hostname, IP-Adresse oder ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Es wurde eine ungültige Hostadresse eingegeben.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Verbindungszeit</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Poolgröße</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Computername</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Router %1 hat keine Zwei-Faktor-Authentifizierung durchgeführt. Die Anmeldung ist nicht möglich.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Als anderer Benutzer angemeldet. Die Datensynchronisierung wurde ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Adresse oder Computername des Clients</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, Computername oder Adresse des Hosts</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Einträge pro Seite:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Alle Sitzungstypen</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Einträge pro Seite:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n Client</numerusform>
            <numerusform>%n Clients</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Möchten Sie die Verbindung des Clients „%1“ wirklich trennen?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Möchten Sie die Verbindung von %n Client wirklich trennen?</numerusform>
            <numerusform>Möchten Sie die Verbindung von %n Clients wirklich trennen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>%n der ausgewählten Clients konnte nicht getrennt werden.</numerusform>
            <numerusform>%n der ausgewählten Clients konnten nicht getrennt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Ereignisverlauf gelöscht.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Die Datensynchronisierung wird nach der Verbindung mit Router %1 zurückgesetzt.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Verbindung mit Router %1 wird hergestellt...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Zu viele fehlgeschlagene Versuche. Router %1 nimmt in etwa %2 Min. wieder Codes an.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Der Code wurde von Router %1 nicht angenommen.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Router %1 wartet auf einen Zwei-Faktor-Code.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Verbindung mit Router %1 hergestellt.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Die Version von Router %1 ist neuer als die Version des Clients (%2 &gt; %3). Aktualisieren Sie den Client.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Verbindung mit Router %1 getrennt.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Die Datensynchronisierung ist eingeschaltet.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Der Synchronisierungsschlüssel lässt sich mit dem Passwort des Kontos nicht öffnen. Melden Sie sich mit dem aktuellen Passwort auf einem bereits synchronisierten Gerät an.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Synchronisierungsfehler: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Der Router hat auf die Synchronisierung eine ungültige Antwort gegeben.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Die Synchronisierung wurde wegen eines Fehlers auf diesem Gerät angehalten.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Der Benutzer von Router %1 konnte nicht gespeichert werden. Die Datensynchronisierung funktioniert in dieser Verbindung nicht.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Der Router hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Unbekannter interner Fehler.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Ungültige Eintrags-ID.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Es wurden ungültige Daten übergeben.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Ein Eintrag mit dem angegebenen Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Eintrag nicht gefunden. Die Liste ist möglicherweise veraltet.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Die Daten auf dem Router haben sich geändert. Aktualisieren Sie die Liste und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Die Verbindung zum Router wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Der Host mit der angegebenen ID ist nicht online.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Es sind keine Relays verfügbar oder der Schlüsselvorrat ist leer.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Zu viele Verbindungsanfragen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Die maximale Anzahl an Einträgen ist erreicht.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Unbekannter Fehlertyp.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Übergeordnete Gruppe:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Die Liste der Gruppen konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Der Gruppenname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Unbekannter interner Fehler.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Einträge pro Seite:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n Host</numerusform>
            <numerusform>%n Hosts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Hosteigenschaften</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Anzeigename:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Gespeicherte Anmeldedaten verwenden</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Anmeldedaten:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Die Liste der Profile konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Die Liste der Anmeldedaten konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Die Anmeldedaten des Hosts konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Die Anmeldedaten des Hosts sind beschädigt. Geben Sie sie erneut ein.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Die Liste der Bereiche konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Die Liste der Gruppen konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Geben Sie Benutzername und Passwort ein oder lassen Sie beide leer.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Die Anmeldedaten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>Host-ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Einträge pro Seite:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Alle Bereiche</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>In keinem Bereich</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n Host</numerusform>
            <numerusform>%n Hosts</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Möchten Sie die Verbindung des Hosts „%1“ wirklich trennen?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Möchten Sie die Verbindung von %n Host wirklich trennen?</numerusform>
            <numerusform>Möchten Sie die Verbindung von %n Hosts wirklich trennen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>%n der ausgewählten Hosts konnte nicht getrennt werden.</numerusform>
            <numerusform>%n der ausgewählten Hosts konnten nicht getrennt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n Host wird gelöscht.</numerusform>
            <numerusform>%n Hosts werden gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Beim Löschen eines Hosts wird seine gesamte Konfiguration für die Verbindung mit dem Router gelöscht, und die Anwendung wird auf dem Host deinstalliert. Dieser Vorgang kann nicht rückgängig gemacht werden. Möchten Sie das wirklich tun?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>%n der ausgewählten Hosts konnte nicht entfernt werden.</numerusform>
            <numerusform>%n der ausgewählten Hosts konnten nicht entfernt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Auf %n der ausgewählten Hosts konnte nicht nach Updates gesucht werden.</numerusform>
            <numerusform>Auf %n der ausgewählten Hosts konnte nicht nach Updates gesucht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Der Router hat %1 Zeilen für eine Seite mit %2 gesendet; nur die ersten %2 werden angezeigt.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Möchten Sie die Verbindung von „%1“ wirklich trennen?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Möchten Sie das Relay „%1“ wirklich trennen?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Möchten Sie %n Relay wirklich trennen?</numerusform>
            <numerusform>Möchten Sie %n Relays wirklich trennen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>%n der ausgewählten Relays konnte nicht getrennt werden.</numerusform>
            <numerusform>%n der ausgewählten Relays konnten nicht getrennt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Der Router hat das neue Passwort angenommen, aber der Eintrag wurde nicht aktualisiert.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Der Router hat die Änderung nicht bestätigt. Das gespeicherte Passwort ist unverändert; falls der Router sie übernommen hat, melden Sie sich mit dem neuen an.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Der Router wartet auf einen Zwei-Faktor-Code.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Code eingeben</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Die Zwei-Faktor-Authentifizierung ist nach zu vielen Fehlversuchen gesperrt.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Für diesen Router muss die Zwei-Faktor-Authentifizierung eingerichtet werden.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Einrichten</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Einträge pro Seite:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Durch die Genehmigung erhält der Host dauerhaften Zugang zum Router. Möchten Sie den Host „%1“ wirklich genehmigen?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Durch die Genehmigung erhalten die Hosts dauerhaften Zugang zum Router. Möchten Sie %n Host wirklich genehmigen?</numerusform>
            <numerusform>Durch die Genehmigung erhalten die Hosts dauerhaften Zugang zum Router. Möchten Sie %n Hosts wirklich genehmigen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Der Host konnte nicht genehmigt werden.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>%n der ausgewählten Hosts konnte nicht genehmigt werden.</numerusform>
            <numerusform>%n der ausgewählten Hosts konnten nicht genehmigt werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Benutzereigenschaften</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Passwort (wiederholen):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Zugriffsebene:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Benutzerkonto deaktivieren</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Zwei-Faktor-Authentifizierung zurücksetzen</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Letzte Aktivität</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Alle abmelden</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Die Benutzerliste konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Der Benutzer wurde an einer anderen Konsole gelöscht.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Zum Ändern doppelklicken</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Der Router behält die gespeicherte E-Mail-Adresse: Eine Adresse kann geändert, aber nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>Die E-Mail-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Der Benutzername darf nicht leer sein und nur Buchstaben, Ziffern und die Zeichen _, -, ., @ enthalten. Er darf nicht nur aus Ziffern bestehen.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Die eingegebenen Passwörter stimmen nicht überein.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Das Passwort darf nicht länger als %n Zeichen sein.</numerusform>
            <numerusform>Das Passwort darf nicht länger als %n Zeichen sein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Das Passwort darf nicht kürzer als %n Zeichen sein.</numerusform>
            <numerusform>Das Passwort darf nicht kürzer als %n Zeichen sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Das eingegebene Passwort erfüllt die Sicherheitsanforderungen nicht!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Das Passwort muss Klein- und Großbuchstaben sowie Ziffern enthalten und sollte nicht kürzer als %n Zeichen sein.</numerusform>
            <numerusform>Das Passwort muss Klein- und Großbuchstaben sowie Ziffern enthalten und sollte nicht kürzer als %n Zeichen sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Möchten Sie ein anderes Passwort eingeben?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Unbekannter interner Fehler beim Erstellen oder Ändern eines Benutzers.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Der eingegebene Benutzername existiert bereits.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Das Zurücksetzen der Zwei-Faktor-Authentifizierung meldet Sie von allen Sitzungen ab, und Sie müssen sie bei der nächsten Anmeldung neu einrichten. Fortfahren?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Das Zurücksetzen der Zwei-Faktor-Authentifizierung meldet diesen Benutzer von allen Sitzungen ab, und er muss sie bei der nächsten Anmeldung neu einrichten. Fortfahren?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Das Token Ihrer aktuellen Sitzung.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Dies ist das Token Ihrer aktuellen Sitzung. Wenn Sie es widerrufen, wird Ihre Verbindung getrennt. Fortfahren?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Möchten Sie diesen Benutzer wirklich von dieser Sitzung abmelden?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Möchten Sie diesen Benutzer wirklich von allen Sitzungen abmelden?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Einträge pro Seite:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Die Benutzerliste konnte nicht abgerufen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n Benutzer</numerusform>
            <numerusform>%n Benutzer</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Ein integrierter Benutzer kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Möchten Sie den Benutzer „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Die Liste der Bereiche konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Der Bereich wurde von einer anderen Konsole gelöscht.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Die Liste der Benutzer konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Der Name des Bereichs darf nicht leer sein.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Ein Bereich mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Der Bereich wurde von einer anderen Konsole geändert. Die Listen werden aktualisiert – prüfen Sie die Änderungen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Möchten Sie den Host wirklich aus dem Bereich entfernen?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Bereichseigenschaften</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Verfügbare Benutzer</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Dem ausgewählten Benutzer Zugriff gewähren</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Dem ausgewählten Benutzer den Zugriff entziehen</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Benutzer mit Zugriff</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Hosts</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Nicht zugeordnete Hosts</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Den ausgewählten Host in den Bereich verschieben</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Den ausgewählten Host aus dem Bereich entfernen</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Hosts im Bereich</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Das Skript läuft...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Das Skript ist beendet.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adresse / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln Ergebnis</numerusform>
            <numerusform>%Ln Ergebnisse</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>mehr als %L1 Ergebnisse</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Bildschirm %1 (primär)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Gesamter Desktop</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Fortsetzung ausstehend</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pause ausstehend</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Wird ausgeführt</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Start ausstehend</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Beenden ausstehend</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Beim Booten</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Beim Systemstart</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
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
        <translation>Die Einstellungen enthalten ungespeicherte Änderungen. Die Aktualisierung ohne Speichern installieren?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Anzeigename bei Verbindung:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Namen eingeben oder Feld leer lassen</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Beim Schließen der Anwendung nachfragen</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Die Daten des Routers sind beschädigt. Geben Sie sie erneut ein.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Hostname oder IP-Adresse</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Zugriffsebene:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Daten synchronisieren</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Synchronisierung zurücksetzen...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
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
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Beim Start der Anwendung Sicherungen erstellen</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Sicherungen aufbewahren für:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Sperren nach Inaktivität:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Beim Start automatisch entsperren</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Master-Passwort ändern...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-Konnektor</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Verwendung von MCP erlauben</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Fügen Sie diesen Befehl zu den MCP-Servern der KI-Anwendung hinzu:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Erlaubte Sitzungstypen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Aktionen automatisch bestätigen</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Anmeldung mit gespeicherten Anmeldedaten erlauben</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Beim Start nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Aktualisierungskanal:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Aktualisierungsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Öffentlicher Schlüssel:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Aktualisierungsserver ändern...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Die Einstellungen enthalten ungespeicherte Änderungen. Den Tab ohne Speichern schließen?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Nicht sperren</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Pfad wählen</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Die neue Sprache wird nach einem Neustart der Anwendung übernommen.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Der Router konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Es wurde eine ungültige Routeradresse eingegeben.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Es wurde eine ungültige Proxyadresse eingegeben.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Der Benutzername darf nicht leer sein und nur Buchstaben, Ziffern und die Zeichen _, -, . enthalten.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Der Router konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Die synchronisierten Daten dieses Geräts werden an den Speicher des Kontos „%1“ gesendet. Fortfahren?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Die synchronisierten Daten auf dem Router und auf den anderen Geräten des Kontos werden durch die Daten dieses Geräts ersetzt. Synchronisierung zurücksetzen?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Die Synchronisierung konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Automatisch entsperren</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Geben Sie das Master-Passwort ein, um die Anwendung beim Start automatisch zu entsperren.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Ungültiges Master-Passwort.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Die Datenbank kann nicht entsperrt werden.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Die automatische Entsperrung kann nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Master-Passwort ändern</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Geben Sie Ihr aktuelles Passwort ein und wählen Sie ein neues.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Ungültiges aktuelles Passwort.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Einige Einträge der Datenbank sind beschädigt. Reparieren oder löschen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Das Passwort kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Die Einstellungen werden nach einem Neustart der Anwendung übernommen.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>Die Proxy-Einstellungen können nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Die Daten konnten nicht gelesen werden. Die Liste ist möglicherweise nicht aktuell.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Das Passwort darf nicht kürzer als %n Zeichen sein.</numerusform>
            <numerusform>Das Passwort darf nicht kürzer als %n Zeichen sein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Das Passwort darf nicht länger als %n Zeichen sein.</numerusform>
            <numerusform>Das Passwort darf nicht länger als %n Zeichen sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Das eingegebene Passwort erfüllt die Sicherheitsanforderungen nicht!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Das Passwort muss Klein- und Großbuchstaben sowie Ziffern enthalten und sollte nicht kürzer als %n Zeichen sein.</numerusform>
            <numerusform>Das Passwort muss Klein- und Großbuchstaben sowie Ziffern enthalten und sollte nicht kürzer als %n Zeichen sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Möchten Sie ein anderes Passwort eingeben?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Möchten Sie die Gruppe &quot;%1&quot; wirklich löschen?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Die Gruppe konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Das Passwort wird geändert. Warten auf die erneute Anmeldung der Sitzung...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Die Gruppe konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>In der gewählten übergeordneten Gruppe gibt es bereits eine Gruppe mit diesem Namen.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>In der gewählten Gruppe gibt es bereits einen Host mit diesem Namen.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Der Host konnte nicht in die gewählte Gruppe verschoben werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n der gewählten Hosts wurde nicht verschoben, weil es in der gewählten Gruppe bereits Hosts mit demselben Namen gibt.</numerusform>
            <numerusform>%n der gewählten Hosts wurden nicht verschoben, weil es in der gewählten Gruppe bereits Hosts mit denselben Namen gibt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>%n der gewählten Hosts konnte nicht verschoben werden.</numerusform>
            <numerusform>%n der gewählten Hosts konnten nicht verschoben werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Die Hosts konnten nicht in die gewählte Gruppe verschoben werden.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Der Router hat %1 Bereiche gesendet; nur die ersten %2 werden angezeigt.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Der Router hat %1 Gruppen des Bereichs &quot;%2&quot; gesendet; nur die ersten %3 werden angezeigt.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Hosts verschieben</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>%1 von %2 Hosts verschoben...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Das Verschieben wurde abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln der gewählten Hosts wurde verschoben.</numerusform>
            <numerusform>%Ln der gewählten Hosts wurden verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Die Bereiche des Routers enthalten insgesamt mehr als %1 Gruppen; die Gruppen von %2 Bereichen werden nicht vollständig angezeigt.</translation>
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
        <translation>Zugriffsprotokoll</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Genehmigte Hosts</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Schnellhilfe</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Relays</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Nicht genehmigte Hosts</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Herausgeber</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>In Google suchen</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Prozessname</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Lokale Adresse</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Lokaler Port</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Entfernte Adresse</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Entfernter Port</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Treiberanbieter</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>In Google suchen</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Starttyp</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Ausführbare Datei</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Ereignistyp</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Ereignis-ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Anzahl Sperren</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrik</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Starttyp</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Ausführbare Datei</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Aktualisieren (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-Datei</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-Datei (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Grafikkarten</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitore</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Energieoptionen</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Prozesse</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Netzwerkadapter</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Routen</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Netzwerkfreigaben</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Geöffnete Dateien</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Umgebungsvariablen</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Ereignisprotokolle</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Benutzergruppen</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Der Host hat eine Liste mit mehr als %1 Einträgen gesendet; nur die ersten %1 werden angezeigt.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Der Host hat Listen mit mehr als %1 Einträgen gesendet; von jeder werden nur die ersten %1 angezeigt.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Der Host hat Listen gesendet, die länger sind, als diese Seite behält; von jeder werden nur die ersten Einträge angezeigt.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Der Host hat einen Text mit mehr als %1 gesendet; nur sein Anfang wird angezeigt.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Der Host hat %1 Texte mit mehr als %2 gesendet; von jedem wird nur der Anfang angezeigt.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Prozessoreigenschaften</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Befehlssatz</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Sicherheitsfunktionen</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Energieverwaltungsfunktionen</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualisierungsfunktionen</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Weitere Funktionen</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Physische Kerne</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logische Kerne</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1-Datencache</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1-Befehlscache</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-Cache</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assoziativität</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Vollassoziativ</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-fach</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Zeilengröße</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Gemeinsam genutzt von</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 Threads</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-Eigenschaften</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Hauptplatine</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Prozessoren</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Anschlüsse</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Steckplätze</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Integrierte Geräte</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-Zeichenfolgen</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Konfigurationsoptionen</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Speicherbänke</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Speichermodule</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Adressen der Speicherbänke</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Adressen der Speichermodule</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Spannungsfühler</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Kühlgeräte</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Temperaturfühler</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Stromfühler</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Systemstart</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-Gerät</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Zusätzliche Prozessorinformationen</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Firmware-Bestand</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Platine %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Gehäuse %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Prozessor %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-Cache</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Anschluss %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Steckplatz %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Gerät %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Bereich %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Fühler %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Veröffentlichungsdatum</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM-Größe</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware-Revision</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Inventarnummer</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Position im Gehäuse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Trägerplatine</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Benötigt Tochterplatine</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Entfernbar</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Austauschbar</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Im laufenden Betrieb austauschbar</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Schloss vorhanden</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-Nummer</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Zustand beim Start</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Zustand des Netzteils</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Thermischer Zustand</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Sicherheitsstatus</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 HE</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Netzkabel</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Sockelbezeichnung</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Sockel</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Sockeltyp</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Externer Takt</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Höchsttakt</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktueller Takt</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Anzahl der Kerne</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Aktivierte Kerne</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Anzahl der Threads</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Aktivierte Threads</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Teilenummer</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-Bit-fähig</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Mehrkern</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hardware-Threads</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Ausführungsschutz</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Erweiterte Virtualisierung</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Energie-/Leistungssteuerung</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Eingebaute Größe</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maximale Größe</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-Typ</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Unterstützte SRAM-Typen</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Fehlerkorrekturtyp</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assoziativität</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Gesockelt</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Anschlusstyp</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Interne Bezeichnung</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Interner Steckertyp</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Externe Bezeichnung</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Externer Steckertyp</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Datenbusbreite</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Aktuelle Nutzung</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V vorhanden</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V vorhanden</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gemeinsam genutzt</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-Signal</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot-Plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-Signal</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurkation</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Typinstanz</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Zeichenfolge %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximale Kapazität</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Anzahl der Module</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Typdetail</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Bauform</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Eingestellte Geschwindigkeit</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Gesamtbreite</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Datenbreite</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Mindestspannung</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Höchstspannung</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Eingestellte Spannung</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Nichtflüchtige Größe</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Flüchtige Größe</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachegröße</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logische Größe</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularität</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Herstellersyndrom</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Adresse der Speicherbank</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Geräteadresse</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Startadresse</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Endadresse</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partitionsbreite</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Zeilenposition in der Partition</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Interleave-Position</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Interleave-Datentiefe</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Nennwert</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Mindestwert</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Kühlgruppe</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nenndrehzahl</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Startstatus</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Zeichenfolge</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Referenziertes Handle</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Referenzierter Offset</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Hersteller-ID</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Spezifikationsversion</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Durch Firmware konfigurierbar</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Durch Software konfigurierbar</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Durch OEM konfigurierbar</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Versionsformat</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Niedrigste unterstützte Version</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID-Format</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Abbildgröße</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Aktualisierbar</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Komponente %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Zugehörige Komponenten</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-Version</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Strukturen</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Größe der Strukturen</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Fortsetzung ausstehend</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Anhalten ausstehend</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Wird ausgeführt</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Start ausstehend</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Beenden ausstehend</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Beim Booten</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Beim Systemstart</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware-Revision</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Bustyp</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medientyp</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Halbleiter</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotierend</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachegröße</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Entfernbar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Überwachung erfolgreich</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Überwachung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Der Host hat mehr als die angeforderten %1 Ereignisse gesendet; nur die ersten %1 werden angezeigt.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Produktschlüssel</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Lizenzversion</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Lizenztyp</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Unbekanntes Feld</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Basisverzeichnis</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Kennwort abgelaufen</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Kennwort läuft nie ab</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Letzte Anmeldung</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Monitorname</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Herstellername</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Monitor-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-Version</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Woche %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Abbildgröße</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Bilddiagonale</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Horizontalfrequenz</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Vertikalfrequenz</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixeltakt</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maximaler Pixeltakt</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Eingangssignaltyp</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Unterstützte Funktionen</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Unterstützte Videomodi</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Adaptername</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Schnittstellentyp</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Verbindungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP aktiviert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-Server</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP-Server #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adresse #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway #%1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokaler Pfad</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Aktuelle Verbindungen</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maximale Verbindungen</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Unbegrenzt</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Eindeutige ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Nennkapazität</translation>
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
        <translation>Volle Ladekapazität</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Abnutzung</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Aktuelle Kapazität</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Wird entladen</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Netzbetrieb</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Stromquelle</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Akkustatus</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Akkuladung</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Volle Akkulaufzeit</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Verbleibende Akkulaufzeit</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Akku #%1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Netzstrom</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Kein Akku</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Freigabename</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Aufträge</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Unbekannter Prozess</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Leerlaufprozess</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Fortsetzung ausstehend</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Anhalten ausstehend</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Wird ausgeführt</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Start ausstehend</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Beenden ausstehend</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Beim Booten</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Beim Systemstart</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechtester</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Zustandsdaten</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Immer bestanden</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Wert ist normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Warnung. Wert deutet auf baldigen Ausfall</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Warnung. Wert ist nicht normal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Die Reservekapazität liegt unter dem Schwellenwert</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Die Temperatur liegt außerhalb des Betriebsbereichs</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Die Zuverlässigkeit ist beeinträchtigt</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Das Medium ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Die Sicherung des flüchtigen Speichers ist ausgefallen</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Der persistente Speicherbereich ist unzuverlässig</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritische Warnung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Temperatursensor %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Verfügbare Reserve</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Schwellenwert der Reserve</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Verbrauchter Anteil</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Gelesene Daten</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Geschriebene Daten</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Lesebefehle des Hosts</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Schreibbefehle des Hosts</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Belegtzeit des Controllers</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Einschaltvorgänge</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Unsichere Abschaltungen</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Medienfehler</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Einträge im Fehlerprotokoll</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Zeit über der Warntemperatur</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Zeit über der kritischen Temperatur</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Arbeitsgruppe</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Host-Version</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client-Version</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Router-Version</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Fyrel-Informationen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Lizenzschlüssel</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Installationsdatum</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Letzter Benutzer</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Hauptplatine</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Sockel</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kerne</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 frei)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logische Laufwerke</translation>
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Adapterkennung</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-Kennung</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Chiptyp</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC-Typ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, Gerät %2, Funktion %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Speichergröße</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Größe des gemeinsamen Speichers</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Belegter gemeinsamer Speicher</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Speichertakt</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Treiberdatum</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Treiberversion</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Treiberanbieter</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Treibermodell</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Höchsttemperatur</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maximale Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Leistungsaufnahme</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Task-Manager</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Prozesse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Prozess-ID</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Speicher (privater Arbeitssatz)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Speicher (Arbeitssatz)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Speicher (maximaler Arbeitssatz)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Speicher (Änderung des Arbeitssatzes)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Abbildpfad</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Task beenden</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Starttyp</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Clientname</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Sitzungsname</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Prozesse: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU-Auslastung: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Physischer Speicher: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Möchten Sie den Prozess „%1“ wirklich beenden?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Möchten Sie die Sitzung des Benutzers „%1“ wirklich trennen?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Möchten Sie die Sitzung des Benutzers „%1“ wirklich beenden?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Aktualisierungsrate</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Verletzung des Kommunikationsprotokolls.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Falscher Benutzername oder falsches Passwort.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Kryptografiefehler (Ver- oder Entschlüsselung einer Nachricht fehlgeschlagen).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Der angegebene Sitzungstyp ist für den Benutzer nicht erlaubt.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Die Version der Anwendung, mit der Sie sich verbinden, ist älter als die kleinste unterstützte Version.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Im Netzwerk ist ein Fehler aufgetreten (z. B. wurde das Netzwerkkabel versehentlich abgezogen).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Die Verbindung wurde von der Gegenstelle abgelehnt (oder hat das Zeitlimit überschritten).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Der entfernte Host hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Die Hostadresse wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Zeitüberschreitung bei einer Socket-Operation.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Die angegebene Adresse wird bereits exklusiv verwendet.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Die angegebene Adresse gehört nicht zu diesem Host.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Der Proxyserver verlangt eine Anmeldung oder die Anmeldedaten sind falsch.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Der Proxyserver hat die Verbindung abgelehnt oder eine ungültige Antwort gesendet.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Der Proxyserver konnte keine Verbindung zum Zielhost herstellen.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Startzeit des Dienstes</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Dienststarts in 7 Tagen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Update-Kanal</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Update-Server</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatische Updates</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Häufigkeit der Update-Prüfung</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Letzte Update-Prüfung</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Ergebnis der letzten Update-Prüfung</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Letzte eingehende Verbindung</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Erfolgreiche Anmeldungen in 7 Tagen</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Erfolgreiche Anmeldungen seit Dienststart</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Fehlgeschlagene Anmeldungen in 7 Tagen</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Fehlgeschlagene Anmeldungen seit Dienststart</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Verbindungen in 7 Tagen</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Verbindungen seit Dienststart</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Benutzer insgesamt</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Aktivierte Benutzer</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Kennwortschutz der Einstellungen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Einmal täglich</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal wöchentlich</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal monatlich</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Jeden %n Tag</numerusform>
            <numerusform>Alle %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>Keine Updates</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Nicht unterstütztes Paket</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Beschädigtes Paket</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Installation gestartet</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Installation erfolgreich</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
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
        <translation>Computername</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Verbindungszeit</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Geben Sie Ihren Benutzernamen und Ihr Kennwort ein, um sich am entfernten Computer anzumelden.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Ungültiger Benutzername oder ungültiges Kennwort.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Zwei-Faktor-Authentifizierung</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Geben Sie den 6-stelligen Code aus Ihrer Authenticator-App ein.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Der vorherige Code wurde nicht akzeptiert.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Zwei-Faktor-Authentifizierung aktivieren</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Öffnen Sie eine TOTP-Authenticator-App (Google Authenticator, Microsoft Authenticator oder eine kompatible Alternative) und fügen Sie ein neues Konto hinzu, indem Sie den QR-Code unten scannen. Ist das Scannen nicht möglich, geben Sie stattdessen den Einrichtungsschlüssel in die App ein.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Einrichtungsschlüssel:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Geben Sie zur Bestätigung den 6-stelligen Code aus der App ein:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Der vorherige Code wurde nicht akzeptiert.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Datenbank erstellen</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Datenbank umbenennen</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Datenbank löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Die Datenbank ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Das Master-Passwort dieser Datenbank ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Die Datenbank ist in einem anderen Fenster geöffnet. Schließen Sie es, um die Datenbank umzubenennen.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Geben Sie den neuen Namen der Datenbank ein.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Die Datenbank ist in einem anderen Fenster geöffnet. Schließen Sie es, um die Datenbank zu löschen.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Die Datenbank „%1“ wird mit allen Einträgen und Einstellungen gelöscht.
Datenbank löschen?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Die Datenbank kann nicht in den Papierkorb verschoben werden. Endgültig löschen?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Die Datenbank kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Datenbank #1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Die Datenbank kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Ungültiges Master-Passwort.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Die Datenbank kann nicht entsperrt werden.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Die Datenbank kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Die Datenbank kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Geben Sie das Master-Passwort ein, um die Datenbank zu entsperren.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Das Master-Passwort dieser Datenbank ist auf diesem Computer gespeichert.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Geben Sie den Namen und das Master-Passwort der neuen Datenbank ein.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Unbenannte Datenbank</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (geöffnet)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Der Name ist zu lang. Er darf höchstens %n Zeichen lang sein.</numerusform>
            <numerusform>Der Name ist zu lang. Er darf höchstens %n Zeichen lang sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Eine Datenbank mit diesem Namen existiert bereits.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Aktualisierungen</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Verfügbare Version:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Beschreibung der Aktualisierung:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Die Aktualisierung wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Jetzt aktualisieren!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Informationen werden abgerufen...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installieren Sie die Aktualisierung selbst: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Eine Aktualisierung wird heruntergeladen. Nach dem Herunterladen wird die Anwendung automatisch geschlossen.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Alle verbundenen Sitzungen werden beendet. Bis zum Abschluss der Aktualisierung können Sie keine Verbindung herstellen.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alle nicht gespeicherten Daten gehen verloren.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Keine Aktualisierungen verfügbar.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Fehler beim Abrufen der Aktualisierungsinformationen.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Beim Herunterladen der Aktualisierung ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Die heruntergeladene Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Beim Installieren der Aktualisierung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Die Aktualisierung wird installiert. Bitte warten.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Die Aktualisierung wird heruntergeladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Aktualisierungsserver</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Aktualisierungsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Öffentlicher Schlüssel:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Ist kein Aktualisierungsserver angegeben, wird der Standardserver verwendet. Ist kein öffentlicher Schlüssel angegeben, wird der eingebaute verwendet.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Es wurde eine ungültige Adresse des Aktualisierungsservers eingegeben.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Geben Sie die Adresse des Aktualisierungsservers ein.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Es wurde ein ungültiger öffentlicher Schlüssel eingegeben.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Der Aktualisierungsserver konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;kein Benutzer&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Verbindungsanfrage</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Lauschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ausgefallen</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Sitzungstypen</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Der Ordner für die Aufzeichnung kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Die Datei für die Aufzeichnung kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Beim Schreiben der Aufzeichnung ist ein Fehler aufgetreten.</translation>
    </message>
</context>
</TS>
