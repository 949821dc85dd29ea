<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 A Fyrel Client fejlesztői</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Szolgáltatásinformáció</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Adományozás!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Verzió: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>A Fyrel Client szabad szoftver, amely a GNU General Public License 3 alatt érhető el.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>A licenc egy példánya itt érhető el:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>A GNU GPL licenc fordítása itt érhető el:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Hivatkozások</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Honlap:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub-oldal:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Fejlesztők</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Fordítók</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Harmadik féltől származó összetevők</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafikák és képek</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Ikonok: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>a Fyrel Client fejlesztői</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Elérési út: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Naplókönyvtár: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Naplófájl: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Build-információk</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-ág: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Fordítás</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Fordítás dátuma: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Fordítás időpontja: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Észlelt problémák</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Nem észlelhető probléma</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Verzióinformációk</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Munkamenet típusa</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Kliens címe</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Kliens számítógépe</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Kliens verziója</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>Kliens operációs rendszere</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Gazdagép-azonosító</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Gazdagép számítógépe</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Gazdagép címe</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Hibás mappaelérési utat adott meg.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Saját mappa</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Letöltések</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumentumok</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Belső tárhely</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-kártya</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Optikai meghajtó</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Cserélhető meghajtó</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Fix meghajtó</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Hálózati meghajtó</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM-meghajtó</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Asztal mappa</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Gyökérkönyvtár</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Letöltések mappa</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Képek mappa</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Dokumentumok mappa</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Kamera mappa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Ismeretlen meghajtó</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>A jelszó nem lehet rövidebb %n karakternél.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A megadott jelszó nem felel meg a biztonsági követelményeknek!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A jelszónak kis- és nagybetűket, valamint számokat kell tartalmaznia, és nem lehet rövidebb %n karakternél.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Szeretne másik jelszót megadni?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Hitelesítés</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Adja meg a felhasználónevet és a jelszót</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Kapcsolat egyszer használatos jelszóval</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Mentett hitelesítő adatok használata</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Hitelesítő adatok:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Bejelentkezési adatok mentése</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A jelszó nem lehet üres.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>A felhasználónév nem lehet üres.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Fyrel csevegés</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Üzenet küldése</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Csevegés mentése...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Csevegés törlése</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>%1 felhasználó csatlakozott a csevegéshez (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>%1 felhasználó elhagyta a csevegést (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 éppen ír...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>%1 felhasználó nincs bejelentkezve (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>%1 felhasználó bejelentkezett (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Nincsenek csatlakozott felhasználók (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Az üzenet túl hosszú. Az üzenet legfeljebb %n karakter hosszú lehet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-fájlok (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nem sikerült megnyitni a fájlt írásra.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nem lehet írni a fájlt.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Nem lehet biztonsági mentést létrehozni a(z) „%1” könyvtárban.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Nem lehet biztonsági mentést létrehozni. Az adatbázis egyes rekordjai sérültek. Javítsa vagy törölje őket.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Nem lehet biztonsági mentést létrehozni.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>A címjegyzéket nem lehet átvinni az új formátumba. A régi címjegyzék nem változik, és a következő indításkor újabb kísérlet történik. A részletek a naplóban találhatók.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Az adatbázis-választó párbeszédablak megjelenítése.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>A kijelző nem nyitható meg. A Fyrel Client grafikus asztali munkamenetet igényel.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Számítógépnév</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Csatlakozás ideje</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektúra</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operációs rendszer</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>A megadott útválasztó nem érhető el.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Az útválasztó adatai sérültek. Szerkessze az útválasztót, és adja meg újra az adatokat.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>A megadott útválasztó offline.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Kapcsolat kérése a gazdagéphez...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Kapcsolati ajánlat érkezett.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Hiba a kapcsolat útválasztón keresztüli kérésekor.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>A munkamenet elindult.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Csatlakozás a(z) %1 gazdagéphez...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Csatlakozás a(z) %1:%2 gazdagéphez...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>A gazdagép még nem érhető el. Várakozás az újracsatlakozásra...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>A gazdagép verziója újabb a kliens verziójánál (%1 &gt; %2). Frissítse az alkalmazást.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Időtúllépés a gazdagéphez való újracsatlakozásra várva.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Hitelesítő adatok</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Megjelenített név</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>A név nem lehet üres.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Túl hosszú név. A név legfeljebb %n karakter hosszú lehet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Érvénytelen felhasználónév.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>A felhasználónév nem lehet üres, és csak betűket, számokat, valamint a „_”, „-”, „.” karaktereket tartalmazhatja.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A jelszó nem lehet üres.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Adja meg a felhasználónevet, például: %1. Tartományba tartozó számítógépen ez egy tartományi fiók.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Másik tartomány fiókja esetén adja hozzá a tartományt, például: %1 vagy %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Tartományba tartozó számítógép helyi fiókja esetén írja a név elé ezt: %1, például: %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel hitelesítő adatok</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Operációs rendszer hitelesítő adatai</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Hitelesítő adatok hozzáadása</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Hitelesítő adatok szerkesztése</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Nem lehet hozzáadni a hitelesítő adatokat</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Nem lehet módosítani a hitelesítő adatokat</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Nem sikerült beolvasni a hitelesítő adatokat.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>A hitelesítő adatok sérültek. Adja meg őket újra.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Hitelesítő adatok exportálása</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Jelölje ki az exportálandó hitelesítő adatokat, és adjon meg egy jelszót. A fájl titkosítva lesz, és az importálásához ugyanerre a jelszóra lesz szükség.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Összes bejelölése</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Összes jelölés törlése</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Nem sikerült beolvasni a hitelesítő adatokat.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel hitelesítő adatok (*.fyrel-credentials);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Az exportálás sikeresen befejeződött.
Exportált hitelesítő adatok: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Nem lehet írni a fájlt.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Nem sikerült exportálni a hitelesítő adatokat.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Hitelesítő adatok beolvasása...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Hitelesítőadat-fájl írása...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Hitelesítő adatok importálása</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Válasszon ki egy fájlt, adja meg a jelszót, amellyel exportálták, és nyissa meg. A bejelölt hitelesítő adatok importálva lesznek, a már meglévők pedig lecserélődnek.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fájl:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Összes bejelölése</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Összes jelölés törlése</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Nem lehet beolvasni a fájlt.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>A fájl nem érvényes hitelesítőadat-fájl.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Nem támogatott fájlformátum-verzió.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>A fájlt nem lehet visszafejteni a megadott jelszóval.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Nem sikerült importálni a hitelesítő adatokat.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel hitelesítő adatok (*.fyrel-credentials);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Létezik</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Nem lehet írni a(z) „%1” hitelesítő adatokat. Az importálás megszakadt.
Hozzáadott hitelesítő adatok: %2
Lecserélt hitelesítő adatok: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Az importálás sikeresen befejeződött.
Hozzáadott hitelesítő adatok: %1
Lecserélt hitelesítő adatok: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Hitelesítőadat-fájl beolvasása...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Hitelesítő adatok importálása...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Hitelesítő adatok importálása: %1 / %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Az importálás megszakítva.
Hozzáadott hitelesítő adatok: %1
Lecserélt hitelesítő adatok: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Operációs rendszer hitelesítő adatai</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel hitelesítő adatok</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>Nincs kiválasztva</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Jelenlegi jelszó:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Jelszó megerősítése:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Új jelszó:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Adja meg a jelenlegi jelszót.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A jelszó nem lehet üres.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>A jelszavak nem egyeznek.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Hitelesítő adatok exportálása...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Hitelesítő adatok importálása...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Hitelesítő adatok hozzáadása</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Hitelesítő adatok szerkesztése</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Hitelesítő adatok törlése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Biztosan törli a(z) „%1” hitelesítő adatokat?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Nem lehet törölni a hitelesítő adatokat.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Nem sikerült beolvasni az adatokat. Előfordulhat, hogy a lista elavult.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Eszköztár zárolása</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Automatikus méret</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Automatikus ablakméret</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Váltás teljes képernyős módra vagy vissza</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Automatikus görgetés</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Billentyűkombinációk küldése</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete küldése</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Speciális menü</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Képernyőkép mentése...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Energiagazdálkodás</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Felhasználó kijelentkeztetése</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zárolás</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Rendszerinformáció</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Munkamenet bezárása</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ablakhoz igazítás</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Ablak kis méretre állítása</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Újraindítás (csökkentett mód)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Újraindítás csökkentett módban</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Vágólap beillesztése billentyűleütésekként</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Felvétel indítása</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Feladatkezelő</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Billentyűkombinációk</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Billentyűkombináció küldése</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Munkamenet váltása</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Felbontás kiválasztása</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Parancsfájlok</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Felvétel leállítása</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Biztosan leállítja a távoli számítógépet?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Biztosan újraindítja a távoli számítógépet?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Biztosan újraindítja a távoli számítógépet csökkentett módban?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Biztosan befejezi a felhasználói munkamenetet a távoli számítógépen?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Biztosan zárolja a felhasználói munkamenetet a távoli számítógépen?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Méretezés</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Biztosan futtatja a(z) „%1” elemet a távoli számítógépen?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Várakozás a gazdagépre</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>%1. munkamenet</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>%1. munkamenet (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>A munkamenetet egy távoli felhasználó szüneteltette</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>A munkamenet átmenetileg nem érhető el</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>A munkamenet véglegesen nem érhető el</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Várakozás arra, hogy a távoli felhasználó jóváhagyja a képernyőrögzítést</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>A távoli eszköz képernyője zárolva van</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Hiba a videostream fogadása közben: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Érvénytelen felhasználónév vagy jelszó.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>A jelszó lejárt.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>A fiók zárolva van.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>A fiók le van tiltva.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG-kép (*.png);;BMP-kép (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Nem sikerült menteni a képet</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Parancsfájl</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Nem lehet futtatni a parancsfájlt a távoli számítógépen.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Egy másik parancsfájl fut a távoli számítógépen. Várja meg, amíg befejeződik, majd próbálja újra.</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Igen, mindre</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nem, egyikre sem</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Sikeresen befejeződött</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Nincs bejelentkezett felhasználó</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Érvénytelen kérés</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Érvénytelen könyvtár- vagy fájlnév</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Az elérési út nem található</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Az elérési út már létezik</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Nem található meghajtó</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>A lemez megtelt</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Nem sikerült megnyitni a fájlt olvasásra</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Nem sikerült létrehozni vagy lecserélni a fájlt</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Nem sikerült írni a fájlba</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Nem sikerült beolvasni a fájlt</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>A meghajtó nem áll készen</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Ismeretlen hibakód</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>A kiválasztott mappákban egy elérési út hosszabb %L1 karakternél.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>A kiválasztott mappák több mint %L1 fájlt és mappát tartalmaznak.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>A kiválasztott mappákban lévő nevek együtt több mint %L1 karaktert tesznek ki.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Módosítva</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>A név nem tartalmazhatja a következő karaktereket: %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Ugrás a szülőmappába (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Frissítés (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Új mappa létrehozása</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>A kijelölt objektumok törlése (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>A kijelölt objektumok küldése (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Nem sikerült lekérni a meghajtók listáját: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Nem sikerült lekérni a fájlok listáját: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Nem sikerült létrehozni a könyvtárat: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Nem sikerült átnevezni az elemet: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 objektum kijelölve</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Küldés	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Törlés	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Mappa létrehozása</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>A mappa neve nem lehet üres.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>A név érvénytelen karaktereket tartalmaz.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Biztosan törli a kijelölt elemeket?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Fájlok törlése</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Aktuális feladat:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>A törlendő fájlok listájának összeállítása...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Törlés:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>A fájlok törlésének megszakítása.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Elemek törlése.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Hiba történt a fájllista lekérése közben: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Nem sikerült törölni: „%1”: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Összes kihagyása</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Aktuális feladat:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>A másolandó fájlok listájának összeállítása...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Forrás:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Cél:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Sebesség:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Összesen:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Elem:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>A fájlátvitel megszakítása.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Elemek másolása.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Összes kihagyása</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Összes cseréje</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Hiba történt a másolandó fájlok sorának összeállítása közben</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Nem sikerült létrehozni a(z) „%1” könyvtárat: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Nem sikerült létrehozni a(z) „%1” fájlt: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Nem sikerült megnyitni a(z) „%1” fájlt: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Nem sikerült írni a(z) „%1” fájlt: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Nincs elég szabad hely a lemezen a(z) „%1” számára</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Nem sikerült beolvasni a(z) „%1” fájlt: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Ismeretlen típusú hiba a fájlok másolása közben</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Helyi számítógép</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Távoli számítógép</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Munkamenethiba: %1</translation>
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
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Gbps</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n nap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Az útválasztó adatai sérültek. Szerkessze az útválasztót, és adja meg újra az adatokat.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>A gazdagép útválasztón keresztül érhető el, de nincs beállítva útválasztó. Adjon hozzá egy útválasztót, vagy az azonosító helyett adja meg a gazdagép címét.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Nem sikerült beolvasni az útválasztót.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Az útválasztó ki van kapcsolva. Kapcsolja be az útválasztó beállításaiban, hogy csatlakozhasson ehhez a gazdagéphez.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>A gazdagép címe hibás.</translation>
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
        <translation>Gazdagép-azonosító</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Megjelenített név</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Számítógépnév</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Tér</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operációs rendszer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektúra</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Utolsó kapcsolat</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Utolsó módosítás</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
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
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>A gazdagép még nem küldött telemetriát.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>A gazdagép telemetriáját nem sikerült beolvasni.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>A gazdagép telemetriája újabb formátumú. A megtekintéséhez frissítse a klienst.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>A név nem lehet üres.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Túl hosszú név. A név legfeljebb %n karakter hosszú lehet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Túl hosszú megjegyzés. A megjegyzés legfeljebb %n karakter hosszú lehet.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Érvénytelen gazdagépcímet adott meg.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>A felhasználónév nem lehet üres, és csak betűket, számokat, valamint a „_”, „-”, „.” karaktereket tartalmazhatja.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Adja meg a felhasználónevet és a jelszót is, vagy hagyja mindkettőt üresen.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Szülőcsoport:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Megjelenített név</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Megjegyzés:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Csoport hozzáadása</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Csoport szerkesztése</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Nem sikerült beolvasni a csoportot.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Nem sikerült beolvasni a csoportok listáját.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Helyi</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>A kiválasztott szülőcsoportban már létezik ilyen nevű csoport.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Nem lehet hozzáadni a csoportot</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Nem lehet módosítani a csoportot</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Nem sikerült beolvasni az adatokat. Előfordulhat, hogy a lista elavult.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Gazdagép</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Csoport:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Megjelenített név</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Cím / azonosító:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Gazdagépnév, IP-cím vagy azonosító</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Mentett hitelesítő adatok használata</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Hitelesítő adatok:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Megjegyzés:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Gazdagép hozzáadása</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Gazdagép szerkesztése</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Nem sikerült beolvasni a hitelesítő adatok listáját.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Nem sikerült beolvasni a profilok listáját.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Nem sikerült beolvasni az adatokat a helyi adatbázisból.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>A kiválasztott csoportban már létezik ilyen nevű gazdagép.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Nem lehet hozzáadni a gazdagépet</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Nem lehet módosítani a gazdagépet</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Nem sikerült beolvasni a csoportok listáját.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Helyi</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Nem sikerült lekérni a gazdagép adatait a helyi adatbázisból.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>A gazdagép adatai sérültek. Adja meg őket újra.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Cím / azonosító</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Utolsó kapcsolat</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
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
        <translation>Kihagyva</translation>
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
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Műveletek</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Munkamenet típusa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Gyors csatlakozás...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Hitelesítő adatok...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profilok...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-összekötő</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Adatbázis váltása...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zárolás</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Mindig felül</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Keresőmező</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Nagy ikonok</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Munkamenetek megnyitása lapokon</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Online súgó...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Keresés...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Kezelés</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Biztosan bezárja az alkalmazást?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Az adatbázis váltásához zárja be az összes munkamenetet.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Az adatbázis váltásához zárja be az összes párbeszédablakot.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Az alkalmazás zárolásához zárja be az összes munkamenetet.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Az alkalmazás zárolásához zárja be az összes párbeszédablakot.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>A beállításokban nem mentett módosítások vannak. Zárolja az alkalmazást mentés nélkül?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>A beállításokban nem mentett módosítások vannak. Adatbázist vált mentés nélkül?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>A beállításokban nem mentett módosítások vannak. Bezárja az alkalmazást mentés nélkül?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profilok</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>Az MCP-összekötőt már az alkalmazás egy másik ablaka használja.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Nem lehet bekapcsolni az MCP-összekötőt.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Ismeretlen alkalmazás</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP-összekötő. Csatlakozva: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - MI csatlakozva</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Hitelesítő adatok</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Nem nyitható meg webböngésző. Az online súgó itt érhető el:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Csoport hozzáadása</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Csoport törlése</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Csoport szerkesztése</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Jelszó módosítása</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Események törlése</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Gazdagép hozzáadása</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Gazdagép törlése</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Gazdagép szerkesztése</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Gazdagép másolása</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Rendszerinformáció</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Tér hozzáadása</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Tér szerkesztése</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Tér törlése</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Felhasználó hozzáadása</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Felhasználó szerkesztése</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Felhasználó törlése</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Kapcsolat bontása</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Jóváhagyás</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Mentés...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Újratöltés</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Biztonsági mentés létrehozása...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Visszaállítás biztonsági mentésből...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Állapot automatikus frissítése</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Gazdagépek törlése</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel biztonsági mentés (*.fyrel-backup);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Az exportálás sikeresen befejeződött.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Útválasztó exportálva</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Exportált útválasztó-gazdagépek: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Exportált helyi csoportok: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Exportált helyi gazdagépek: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Exportált hitelesítő adatok: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Exportált profilok: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Az importálás sikeresen befejeződött.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Útválasztó importálva</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Importált útválasztó-gazdagépek: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Importált helyi csoportok: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Importált helyi gazdagépek: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Importált hitelesítő adatok: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Importált profilok: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Nem lehet írni a fájlt.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Az adatbázis egyes rekordjai sérültek. Javítsa vagy törölje őket, majd próbálja újra.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Nem sikerült létrehozni a biztonsági mentést.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Nem lehet beolvasni a fájlt.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>A fájl nem érvényes biztonsági mentés.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Nem támogatott fájlformátum-verzió.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>A fájlt nem lehet visszafejteni a megadott jelszóval.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>A biztonsági mentés nem tartalmaz adatot, így semmi sem változott.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Nem sikerült a visszaállítás a biztonsági mentésből.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Minden jelenleg tárolt adat törlődik, és a biztonsági mentés tartalma kerül a helyére. Az útválasztón és a biztonsági mentésben mentett fiók többi eszközén lévő szinkronizált adatok is lecserélődnek. Folytatja?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Minden jelenleg tárolt adat törlődik, és a biztonsági mentés tartalma kerül a helyére. Folytatja?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Az adatbázis nem érhető el.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Biztonsági mentés létrehozása</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Visszaállítás biztonsági mentésből</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>A biztonsági mentés egy másik telepítésben készült. Adja meg az ott használt mesterjelszót.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>A gazdagép adatai sérültek. Szerkessze a gazdagépet, és adja meg újra az adatokat.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Nem sikerült lekérni a gazdagép adatait a helyi adatbázisból.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(másolat)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Nem sikerült hozzáadni a gazdagépet a helyi adatbázishoz.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Biztosan törli a(z) „%1” gazdagépet?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Biztosan töröl %Ln gazdagépet?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Nem lehet eltávolítani a gazdagépet</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>A kijelölt gazdagépek közül %n törlése nem sikerült.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Biztosan törli a(z) „%1” teret?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Nem sikerült törölni a teret.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Biztosan törli a(z) „%1” csoportot? Az ehhez a csoporthoz vagy alcsoportjaihoz rendelt gazdagépek a tér gyökerébe kerülnek.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Nem sikerült törölni a csoportot.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>A(z) „%1” munkamenettípus nem érhető el a Gyorstámogatáshoz.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Megszakítás...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>A biztonsági mentés ellenőrzése: %1 / %2 rekord</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>A címjegyzék beolvasása...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>A címjegyzék beolvasása: %1 / %2 rekord</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>A fájl beolvasása...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>A címjegyzék írása...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>A fájl írása...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>%1 / %2 gazdagép törölve...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>A törlés megszakítva.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>A kijelölt gazdagépek közül %Ln törölve.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Igen, mindre</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nem, egyikre sem</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Nem sikerült csatlakozni a továbbítókiszolgálóhoz</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Gazdagép-azonosító</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Gazdagép címe</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Kliens címe</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Átvitt adat</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Időtartam</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Tétlen</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Rendszer tétlen folyamata</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Ismeretlen folyamat</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Asztali funkciók</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Hang engedélyezése</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Vágólap engedélyezése</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>A távoli kurzor alakjának megjelenítése</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>A távoli kurzor helyzetének megjelenítése</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Asztali effektusok letiltása</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Asztali háttérkép letiltása</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Számítógép zárolása a kapcsolat bontásakor</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Távoli bevitel letiltása</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Billentyűkombinációk küldése</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Asztali képernyő</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Előnyben részesített felbontás:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Minőség:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Kép méretezése az ablak méretére a gazdagép oldalán</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Asztal rögzítése</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Munkamenetek rögzítésének automatikus indítása csatlakozáskor</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Mentési útvonal:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP-kapcsolatok</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Közvetlen kapcsolatok engedélyezése</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>UDP Hole Punching engedélyezése</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>PCP protokoll engedélyezése</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>NAT-PMP protokoll engedélyezése</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>UPnP protokoll engedélyezése</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Profil hozzáadása...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Profil átnevezése...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profil törlése</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>A név nem lehet üres.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Túl hosszú név. A név legfeljebb %n karakter hosszú lehet.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Már létezik ilyen nevű profil.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Profil hozzáadása</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Nem lehet hozzáadni a profilt.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Nem sikerült beolvasni a profilt.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Profil átnevezése</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Nem lehet átnevezni a profilt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Biztosan törli a(z) „%1” profilt?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Nem lehet törölni a profilt.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Útvonal kiválasztása</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Nem sikerült beolvasni a profilok listáját.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Nem lehet menteni a profilt.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>A profil sérült. Javítsa vagy törölje.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Megszakítás...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Befejezés az alkalmazás bezárása előtt...</translation>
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
        <translation>Gyors csatlakozás</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Gazdagépnév, IP-cím vagy azonosító</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Érvénytelen gazdagépcímet adott meg.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Csatlakozás ideje</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Készlet mérete</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Számítógépnév</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektúra</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operációs rendszer</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>A(z) %1 útválasztó nem végezte el a kétfaktoros hitelesítést. A bejelentkezés nem lehetséges.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Másik felhasználóként jelentkezett be. Az adatszinkronizálás ki lett kapcsolva.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Ettől</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Eddig</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>A kliens címe vagy számítógépneve</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kliens</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>A gazdagép azonosítója, számítógépneve vagy címe</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gazdagép</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Szűrő visszaállítása</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elemek oldalanként:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Minden munkamenettípus</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n bejegyzés</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-fájlok (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nem sikerült megnyitni a fájlt írásra.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nem lehet írni a fájlt.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elemek oldalanként:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n kliens</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Biztosan bontja a kapcsolatot a(z) „%1” klienssel?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Biztosan bontja a kapcsolatot %n klienssel?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>A kijelölt kliensek közül %n kapcsolatát nem sikerült bontani.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-fájlok (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nem sikerült megnyitni a fájlt írásra.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nem lehet írni a fájlt.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Az eseményelőzmények törölve.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Az adatszinkronizálás visszaáll a(z) %1 útválasztóhoz való csatlakozás után.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Csatlakozás a(z) %1 útválasztóhoz...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Túl sok sikertelen próbálkozás. A(z) %1 útválasztó körülbelül %2 perc múlva fogad ismét kódokat.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>A(z) %1 útválasztó nem fogadta el a kódot.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>A(z) %1 útválasztó kétfaktoros kódra vár.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>A kapcsolat létrejött a(z) %1 útválasztóval.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>A(z) %1 útválasztó verziója újabb a kliens verziójánál (%2 &gt; %3). Frissítse a klienst.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Hálózati hiba: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>A kapcsolat megszakadt a(z) %1 útválasztóval.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Az adatszinkronizálás be van kapcsolva.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>A szinkronizálási kulcs nem nyitható meg a fiók jelszavával. Jelentkezzen be a jelenlegi jelszóval egy már szinkronizált eszközön.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Szinkronizálási hiba: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Az útválasztó érvénytelen választ adott a szinkronizálásra.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>A szinkronizálás leállt egy ezen az eszközön történt hiba miatt.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Nem lehet menteni a(z) %1 útválasztó felhasználóját. Az adatszinkronizálás ebben a kapcsolatban nem működik.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Az útválasztó elutasította a kérést.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Ismeretlen belső hiba.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Érvénytelen bejegyzésazonosító.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Érvénytelen adatokat adott át.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Már létezik rekord a megadott névvel.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>A rekord nem található. Előfordulhat, hogy a lista elavult.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Hozzáférés megtagadva.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Az adatok megváltoztak az útválasztón. Frissítse a listát, és próbálja újra.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>A kapcsolat megszakadt az útválasztóval.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>A megadott azonosítójú gazdagép nem online.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Nincsenek elérhető továbbítók, vagy a kulcskészlet üres.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Túl sok kapcsolódási kérés. Próbálja újra később.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Elérte a rekordok számának korlátját.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Ismeretlen hibatípus.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Szülőcsoport:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Megjelenített név</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Megjegyzés:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Csoport hozzáadása</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Csoport szerkesztése</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Nem sikerült lekérni a csoportok listáját.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>A csoport neve nem lehet üres.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Ismeretlen belső hiba.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elemek oldalanként:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n gazdagép</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Gazdagép tulajdonságai</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Megjelenített név:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Megjegyzés:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Tér:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Csoport:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Mentett hitelesítő adatok használata</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Hitelesítő adatok:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Nem sikerült beolvasni a profilok listáját.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Nem sikerült beolvasni a hitelesítő adatok listáját.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Nem sikerült beolvasni a gazdagép hitelesítő adatait.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>A gazdagép hitelesítő adatai sérültek. Adja meg őket újra.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Nem sikerült lekérni a terek listáját.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Nincs hozzárendelve</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Nem sikerült lekérni a csoportok listáját.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Adja meg a felhasználónevet és a jelszót is, vagy hagyja mindkettőt üresen.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Nem sikerült menteni a hitelesítő adatokat.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Nem sikerült menteni a profilt.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>Gazdagép-azonosító</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Megjelenített név</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operációs rendszer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektúra</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Szűrő visszaállítása</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elemek oldalanként:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Minden tér</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Egyik térben sem</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n gazdagép</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Biztosan bontja a kapcsolatot a(z) „%1” gazdagéppel?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Biztosan bontja a kapcsolatot %n gazdagéppel?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>A kijelölt gazdagépek közül %n kapcsolatát nem sikerült bontani.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n gazdagép törlődik.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Egy gazdagép törlésekor törlődik a teljes, az útválasztóhoz való csatlakozásra vonatkozó konfigurációja, és az alkalmazás eltávolításra kerül a gazdagépről. A művelet nem vonható vissza. Biztosan ezt szeretné?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>A kijelölt gazdagépek közül %n eltávolítása nem sikerült.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>A kijelölt gazdagépek közül %n esetében nem sikerült a frissítések keresése.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-fájlok (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nem sikerült megnyitni a fájlt írásra.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nem lehet írni a fájlt.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Az útválasztó %1 sort küldött egy %2 soros oldalra; csak az első %2 látható.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Kapcsolat bontása</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Biztosan bontja a kapcsolatot a(z) „%1” partnerrel?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Biztosan bontja a kapcsolatot a(z) „%1” továbbítóval?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Biztosan bontja a kapcsolatot %n továbbítóval?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>A kijelölt továbbítók közül %n kapcsolatát nem sikerült bontani.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-fájlok (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Nem sikerült megnyitni a fájlt írásra.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Nem lehet írni a fájlt.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Az útválasztó elfogadta az új jelszót, de a rekord nem frissült.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Az útválasztó nem erősítette meg a módosítást. A tárolt jelszó nem változott; ha az útválasztó alkalmazta a módosítást, jelentkezzen be az újjal.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Az útválasztó kétfaktoros kódra vár.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Kód megadása</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Esemény</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>A kétfaktoros hitelesítés túl sok sikertelen próbálkozás után le lett tiltva.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Ehhez az útválasztóhoz be kell állítani a kétfaktoros hitelesítést.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Beállítás</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elemek oldalanként:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Egy gazdagép jóváhagyása állandó hozzáférést ad neki az útválasztóhoz. Biztosan jóváhagyja a(z) „%1” gazdagépet?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>A gazdagépek jóváhagyása állandó hozzáférést ad nekik az útválasztóhoz. Biztosan jóváhagy %n gazdagépet?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Nem sikerült jóváhagyni a gazdagépet.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>A kijelölt gazdagépek közül %n jóváhagyása nem sikerült.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Felhasználó tulajdonságai</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Jelszó (ismét):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Hozzáférési szint:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Felhasználói fiók letiltása</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Kétfaktoros hitelesítés visszaállítása</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Munkamenetek</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Bejelentkezve</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Utolsó tevékenység</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Összes kijelentkeztetése</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Rendszergazda</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Kezelő</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Soha</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Nem sikerült lekérni a felhasználók listáját.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>A felhasználót egy másik konzolról törölték.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Kattintson duplán a módosításhoz</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Az útválasztó megőrzi a tárolt e-mail-címet: a cím módosítható, de nem távolítható el.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>Az e-mail-cím érvénytelen.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>A felhasználónév nem lehet üres, és csak betűket, számokat, valamint a _, -, ., @ karaktereket tartalmazhatja. Nem állhat csak számjegyekből.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>A megadott jelszavak nem egyeznek.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>A jelszó nem lehet hosszabb %n karakternél.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>A jelszó nem lehet rövidebb %n karakternél.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A megadott jelszó nem felel meg a biztonsági követelményeknek!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A jelszónak kis- és nagybetűket, valamint számokat kell tartalmaznia, és nem lehet rövidebb %n karakternél.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Szeretne másik jelszót megadni?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Ismeretlen belső hiba a felhasználó létrehozása vagy módosítása közben.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>A megadott felhasználónév már létezik.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>A kétfaktoros hitelesítés visszaállítása kijelentkezteti Önt az összes munkamenetből, és a következő bejelentkezéskor újra regisztrálnia kell. Folytatja?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>A kétfaktoros hitelesítés visszaállítása kijelentkezteti ezt a felhasználót az összes munkamenetből, és a következő bejelentkezéskor újra regisztrálnia kell. Folytatja?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Az Ön jelenlegi munkamenetének tokenje.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Ez az Ön jelenlegi munkamenetének tokenje. Visszavonása bontja a kapcsolatát. Folytatja?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Biztosan kijelentkezteti ezt a felhasználót ebből a munkamenetből?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Biztosan kijelentkezteti ezt a felhasználót az összes munkamenetből?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elemek oldalanként:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Nem sikerült lekérni a felhasználók listáját.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n felhasználó</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Beépített felhasználó nem törölhető.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Biztosan törli a(z) „%1” felhasználót?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Nem sikerült lekérni a terek listáját.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>A teret egy másik konzolról törölték.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Nem sikerült lekérni a felhasználók listáját.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>A tér neve nem lehet üres.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Már létezik tér a megadott névvel.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>A teret egy másik konzolról módosították. A listák frissülnek – ellenőrizze a módosításokat, és mentse újra.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Biztosan eltávolítja a gazdagépet a térből?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Tér tulajdonságai</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Megjegyzés:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Hozzáférés</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Elérhető felhasználók</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Hozzáférés megadása a kijelölt felhasználónak</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Hozzáférés visszavonása a kijelölt felhasználótól</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Hozzáféréssel rendelkező felhasználók</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Gazdagépek</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Hozzá nem rendelt gazdagépek</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>A kijelölt gazdagép áthelyezése a térbe</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>A kijelölt gazdagép eltávolítása a térből</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>A tér gazdagépei</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>A parancsfájl fut...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>A parancsfájl befejeződött.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Keresés...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Cím / azonosító</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Útválasztó</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln találat</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Keresés…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>több mint %L1 találat</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>%1. monitor (elsődleges)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>%1. monitor</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Teljes asztal</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Folytatás függőben</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Szüneteltetés függőben</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Szüneteltetve</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Fut</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Indítás függőben</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Leállítás függőben</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Leállítva</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatikus indítás</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Igény szerinti indítás</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Indítás rendszerbetöltéskor</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Rendszerindítás</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Rendszerinformáció</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>A beállításokban nem mentett módosítások vannak. Telepíti a frissítést mentés nélkül?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Nyelv:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Téma:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Csatlakozáskor megjelenített név:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Adjon meg egy nevet, vagy hagyja üresen a mezőt</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Megerősítés kérése az alkalmazás bezárásakor</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Útválasztó</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Az útválasztó adatai sérültek. Adja meg őket újra.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Cím:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Gazdagépnév vagy IP-cím</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Hozzáférési szint:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Adatok szinkronizálása</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Szinkronizálás visszaállítása...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Biztonsági mentés</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Biztonsági mentések létrehozása az alkalmazás indításakor</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Könyvtár:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Biztonsági mentések megőrzése:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Biztonság</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Zárolás tétlenség után:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Automatikus feloldás indításkor</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Mesterjelszó módosítása...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Beállítások mentése</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-összekötő</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Az MCP használatának engedélyezése</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Adja hozzá ezt a parancsot az MI-alkalmazás MCP-kiszolgálóihoz:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Engedélyezett munkamenettípusok</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Műveletek</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Műveletek automatikus megerősítése</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Bejelentkezés engedélyezése mentett hitelesítő adatokkal</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Frissítések keresése indításkor</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Frissítési csatorna:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Frissítési kiszolgáló:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Nyilvános kulcs:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Frissítési kiszolgáló módosítása...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>A beállításokban nem mentett módosítások vannak. Bezárja a lapot mentés nélkül?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 hét</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 hét</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 hónap</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 hónap</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 év</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Rendszergazda</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Kezelő</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Nincs zárolás</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 perc</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 perc</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 perc</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 perc</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 óra</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nincs proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Útvonal kiválasztása</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Nem sikerült menteni a beállításokat.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Az új nyelv az alkalmazás újraindítása után lép életbe.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Nem sikerült beolvasni az útválasztót.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Érvénytelen útválasztócímet adott meg.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>A felhasználónév nem lehet üres, és csak betűket, számokat, valamint a _, -, . karaktereket tartalmazhatja.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A jelszó nem lehet üres.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Nem sikerült menteni az útválasztót.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Az eszköz szinkronizált adatai a(z) „%1” fiók tárhelyére kerülnek. Folytatja?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Az útválasztón és a fiók többi eszközén lévő szinkronizált adatok helyére ennek az eszköznek az adatai kerülnek. Visszaállítja a szinkronizálást?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Nem sikerült visszaállítani a szinkronizálást.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Automatikus feloldás</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Adja meg a mesterjelszót az alkalmazás indításkori automatikus feloldásához.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Érvénytelen mesterjelszó.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Nem lehet feloldani az adatbázist.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Nem lehet bekapcsolni az automatikus feloldást.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Mesterjelszó módosítása</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Adja meg a jelenlegi jelszavát, és válasszon egy újat.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Érvénytelen jelenlegi jelszó.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Az adatbázis egyes rekordjai sérültek. Javítsa vagy törölje őket, majd próbálja újra.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Nem lehet módosítani a jelszót.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>A beállítások az alkalmazás újraindítása után lépnek életbe.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Béta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>Nem lehet beolvasni a proxybeállításokat.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Érvénytelen proxycímet adott meg.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Helyi</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Nem sikerült beolvasni az adatokat. Előfordulhat, hogy a lista elavult.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>A jelszó nem lehet rövidebb %n karakternél.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>A jelszó nem lehet hosszabb %n karakternél.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>A megadott jelszó nem felel meg a biztonsági követelményeknek!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>A jelszónak kis- és nagybetűket, valamint számokat kell tartalmaznia, és nem lehet rövidebb %n karakternél.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Szeretne másik jelszót megadni?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Biztosan törli a(z) „%1” csoportot?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Nem lehet eltávolítani a csoportot</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Jelszó módosítása</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Jelszó módosítása. Várakozás a munkamenet újbóli bejelentkezésére...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Nem sikerült áthelyezni a csoportot.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>A kiválasztott szülőcsoportban már létezik ilyen nevű csoport.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>A kiválasztott csoportban már létezik ilyen nevű gazdagép.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Nem sikerült áthelyezni a gazdagépet a kiválasztott csoportba.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>A kijelölt gazdagépek közül %n nem lett áthelyezve, mert a kiválasztott csoportban már vannak azonos nevű gazdagépek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>A kijelölt gazdagépek közül %n áthelyezése nem sikerült.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Nem sikerült áthelyezni a gazdagépeket a kiválasztott csoportba.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Az útválasztó %1 teret küldött; csak az első %2 látható.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Az útválasztó %1 csoportot küldött a(z) „%2” térből; csak az első %3 látható.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Gazdagépek áthelyezése</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>%1 / %2 gazdagép áthelyezve...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Az áthelyezés megszakítva.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>A kijelölt gazdagépek közül %Ln áthelyezve.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Az útválasztó terei összesen több mint %1 csoportot tartalmaznak; %2 tér csoportjai nem láthatók teljes egészében.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>Útválasztó</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>Hozzáférési napló</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Kliensek</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Jóváhagyott gazdagépek</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Gyorstámogatás</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Továbbítók</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Jóvá nem hagyott gazdagépek</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Felhasználók</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Kiadó</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Keresés a Google-ban</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Folyamat neve</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Helyi cím</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Helyi port</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Távoli cím</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Távoli port</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Illesztőprogram gyártója</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Eszközazonosító</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Keresés a Google-ban</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Megjelenített név</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Indítás típusa</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Végrehajtható fájl</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Első</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Utolsó</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Események típusa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Eseményazonosító</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Fájl elérési útja</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Zárolások száma</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Elérési út</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Cél</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maszk</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Átjáró</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrika</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Megjelenített név</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Indítás típusa</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Végrehajtható fájl</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Sor másolása</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Név másolása</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Érték másolása</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Mentés (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Nyomtatás (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Frissítés (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-fájl</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-fájl (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Nem sikerült menteni a fájlt: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardver</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processzor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Meghajtók</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Videokártyák</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitorok</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Nyomtatók</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Energiagazdálkodási lehetőségek</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Szoftver</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Alkalmazások</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Illesztőprogramok</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Szolgáltatások</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Folyamatok</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencek</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Hálózati kártyák</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Útvonalak</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kapcsolatok</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Hálózati megosztások</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Megnyitott fájlok</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operációs rendszer</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Környezeti változók</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Eseménynaplók</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Felhasználói csoportok</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>A gazdagép %1 elemnél hosszabb listát küldött; csak az első %1 látható.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>A gazdagép %1 elemnél hosszabb listákat küldött; mindegyikből csak az első %1 látható.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>A gazdagép hosszabb listákat küldött, mint amennyit ez az oldal megőriz; mindegyikből csak az első elemek láthatók.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>A gazdagép egy %1 méretet meghaladó szöveget küldött; csak az eleje látható.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>A gazdagép %1 szöveget küldött, amelyek meghaladják a %2 méretet; mindegyiknek csak az eleje látható.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Processzor tulajdonságai</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Gyorsítótárak</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Utasításkészlet</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Biztonsági funkciók</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Energiagazdálkodási funkciók</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualizációs funkciók</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Egyéb funkciók</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Tokok</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fizikai magok</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logikai magok</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 adatgyorsítótár</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 utasítás-gyorsítótár</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 gyorsítótár</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asszociativitás</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Teljesen asszociatív</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 utas</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Sorméret</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bájt</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Halmazok</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Megosztva</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 szál</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-tulajdonságok</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Alaplap</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Ház</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processzorok</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Gyorsítótárak</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Portcsatlakozók</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Rendszerbővítőhelyek</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Alaplapi eszközök</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-karakterláncok</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Konfigurációs beállítások</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Memóriatömbök</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Memóriaeszközök</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Memóriahibák</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Memóriatömb-címek</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Memóriaeszköz-címek</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Feszültségérzékelők</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Hűtőeszközök</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Hőmérséklet-érzékelők</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Áramérzékelők</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Rendszerindítás</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>További információk</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-eszköz</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>További processzorinformációk</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Firmware-leltár</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>%1. lap</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>%1. ház</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>%1. processzor</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 gyorsítótár</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>%1. port</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>%1. bővítőhely</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>%1. eszköz</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>%1. tömb</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>%1. rekord</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>%1. tartomány</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>%1. érzékelő</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>%1. bejegyzés</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>%1. firmware</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Kiadás dátuma</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM mérete</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revízió</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware-revízió</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Jellemzők</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Termék</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Leltári címke</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Hely a házban</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Befogadó lap</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Leánykártyát igényel</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Eltávolítható</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Cserélhető</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Üzem közben cserélhető</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkciók</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Zár van</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-szám</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Állapot indításkor</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Tápegység állapota</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Hőállapot</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Biztonsági állapot</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Tápkábelek</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Telepítve</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Család</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Foglalat megjelölése</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Foglalat</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Foglalat típusa</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Feszültség</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Külső órajel</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maximális sebesség</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Jelenlegi sebesség</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Magok száma</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Engedélyezett magok</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Szálak száma</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Engedélyezett szálak</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Cikkszám</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64 bites képesség</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Többmagos</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hardveres szál</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Végrehajtás elleni védelem</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Bővített virtualizáció</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Energia-/teljesítményvezérlés</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Telepített méret</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maximális méret</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Hely</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Működési mód</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM típusa</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Támogatott SRAM-típusok</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Hibajavítás típusa</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asszociativitás</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Foglalatos</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Port típusa</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Belső megjelölés</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Belső csatlakozó típusa</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Külső megjelölés</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Külső csatlakozó típusa</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Megjelölés</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Adatbusz szélessége</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Jelenlegi használat</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Buszcím</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V biztosítva</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V biztosítva</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Megosztott</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-jel</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Üzem közbeni csatlakoztatás</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-jel</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurkáció</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Típuspéldány</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>%1. karakterlánc</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>%1. beállítás</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Felhasználás</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Hibajavítás</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximális kapacitás</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Eszközök száma</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Típus részletei</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technológia</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Beállított sebesség</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Teljes szélesség</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Adatszélesség</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Minimális feszültség</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maximális feszültség</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Beállított feszültség</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-verzió</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Nem felejtő méret</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Felejtő méret</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Gyorsítótár mérete</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logikai méret</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Részletesség</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Gyártói szindróma</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Memóriatömb címe</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Eszköz címe</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bájt</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Tömb</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Kezdőcím</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Zárócím</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partíció szélessége</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Partíciósor pozíciója</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Átlapolási pozíció</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Átlapolt adatmélység</translation>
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
        <translation>Névleges érték</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maximális érték</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimális érték</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tűrés</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Pontosság</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Hűtőegység-csoport</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Névleges sebesség</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 f/perc</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Indítási állapot</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Karakterlánc</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Hivatkozott leíró</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Hivatkozott eltolás</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Gyártóazonosító</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Specifikáció verziója</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Firmware által konfigurálható</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Szoftver által konfigurálható</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>OEM által konfigurálható</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processzor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektúra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Verzió formátuma</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Legrégebbi támogatott verzió</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Azonosító formátuma</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Lemezkép mérete</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Frissíthető</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Írásvédett</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>%1. összetevő</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Kapcsolódó összetevők</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-verzió</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Struktúrák</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Struktúrák mérete</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Folytatás függőben</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Szüneteltetés függőben</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Szüneteltetve</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Fut</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Indítás függőben</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Leállítás függőben</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Leállítva</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatikus indítás</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Igény szerinti indítás</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Indítás rendszerbetöltéskor</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Rendszerindítás</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Elérési út</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware-revízió</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Busz típusa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Adathordozó típusa</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Forgó</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Forgási sebesség</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 f/perc</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Gyorsítótár mérete</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Eltávolítható</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Biztonság</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Sikeres naplózás</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Sikertelen naplózás</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>A gazdagép a kért %1 eseménynél többet küldött; csak az első %1 látható.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Tulajdonos</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Szervezet</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Termékkulcs</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Termékazonosító</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Licenc verziója</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Licenc típusa</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Ismeretlen mező</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Teljes név</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Saját könyvtár</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Lejárt jelszó</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>A jelszó nem jár le</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Utolsó bejelentkezés</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Soha</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Csoportok</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Monitor neve</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Gyártó neve</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Monitorazonosító</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-verzió</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Gyártás dátuma</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>%2 / %1. hét</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Lemezkép mérete</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Képátló</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Vízszintes frekvencia</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Függőleges frekvencia</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Képpontórajel</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maximális képpontórajel</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Bemeneti jel típusa</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Támogatott funkciók</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Támogatott videomódok</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analóg</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitális</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Kártya neve</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Csatoló típusa</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Kapcsolat sebessége</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP engedélyezve</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-kiszolgáló</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>%1. DHCP-kiszolgáló</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>%1. cím</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Átjáró</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>%1. átjáró</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Helyi elérési út</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Jelenlegi használatok</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maximális használatok</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Korlátlan</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Eszköz neve</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Gyártás dátuma</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Egyedi azonosító</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Tervezett kapacitás</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Teljes töltöttségi kapacitás</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Kopás</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Jelenlegi kapacitás</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Feszültség</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Töltés</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritikus</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Merülés</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Hálózati tápellátás</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Áramforrás</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Akkumulátor állapota</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Akkumulátor töltöttsége (%)</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Teljes üzemidő akkumulátorról</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Hátralévő üzemidő akkumulátorról</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>%1. akkumulátor</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>DC akkumulátor</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>AC hálózat</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Nincs akkumulátor</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Illesztőprogram</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Megosztott</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Megosztás neve</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Feladatok száma</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Ismeretlen folyamat</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Rendszer tétlen folyamata</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Folytatás függőben</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Szüneteltetés függőben</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Szüneteltetve</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Fut</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Indítás függőben</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Leállítás függőben</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Leállítva</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatikus indítás</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Igény szerinti indítás</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Indítás rendszerbetöltéskor</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Rendszerindítás</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Attribútum</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Legrosszabb</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Küszöbérték</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nyers</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Állapotadatok</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Ismeretlen attribútum</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Mindig megfelelt</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Az érték normális</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Figyelmeztetés. Az érték közelgő meghibásodást jelez</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Figyelmeztetés. Az érték nem normális</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>A tartalékkapacitás a küszöbérték alatt van</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>A hőmérséklet a működési tartományon kívül esik</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>A megbízhatóság csökkent</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Az adathordozó csak olvasható módban van</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>A felejtő memória mentőeszköze meghibásodott</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Az állandó memóriaterület megbízhatatlan</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritikus figyelmeztetés</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>%1. hőmérséklet-érzékelő</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Elérhető tartalék</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Elérhető tartalék küszöbértéke</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Felhasznált százalék</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Olvasott adat</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Írt adat</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Gazdagép olvasási parancsai</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Gazdagép írási parancsai</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Vezérlő foglaltsági ideje</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Bekapcsolási ciklusok</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Bekapcsolt idő</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Nem biztonságos leállások</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Adathordozó-hibák</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Hibanapló-bejegyzések</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Figyelmeztető hőmérsékleten töltött idő</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Kritikus hőmérsékleten töltött idő</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Tartomány</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Munkacsoport</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Üzemidő</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Gazdagép verziója</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Kliens verziója</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Útválasztó verziója</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Fyrel-információk</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektúra</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Licenckulcs</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Telepítés dátuma</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Utolsó felhasználó</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operációs rendszer</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Alaplap</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Tokok</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Magok</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Szálak</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processzor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Telepítve</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 szabad)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logikai meghajtók</translation>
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
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Kártya-karakterlánc</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-karakterlánc</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Lapka típusa</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC típusa</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Hely</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>%1. busz, %2. eszköz, %3. funkció</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Memória mérete</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Használt memória</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Megosztott memória mérete</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Használt megosztott memória</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Memória frekvenciája</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Illesztőprogram dátuma</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Illesztőprogram verziója</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Illesztőprogram szolgáltatója</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Illesztőprogram-modell</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Maximális hőmérséklet</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Ventilátor sebessége</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 f/perc</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Ventilátor maximális sebessége</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Energiafogyasztás</translation>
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
        <translation>Rendszerinformáció</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Feladatkezelő</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Folyamatok</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Folyamatazonosító</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Memória (privát munkakészlet)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Memória (munkakészlet)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Memória (csúcs-munkakészlet)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Memória (munkakészlet változása)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Szálak</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Lemezkép elérési útja</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Feladat befejezése</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Szolgáltatások</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Indítás típusa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Kliens neve</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Munkamenet neve</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Kapcsolat bontása</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Felhasználó kijelentkeztetése</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Folyamatok: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU-terhelés: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Fizikai memória: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Biztosan befejezi a(z) „%1” folyamatot?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Biztosan bontja a(z) „%1” felhasználó munkamenetének kapcsolatát?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Biztosan befejezi a(z) „%1” felhasználó munkamenetét?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Frissítési sebesség</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>A kommunikációs protokoll megsértése.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Hibás felhasználónév vagy jelszó.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Titkosítási hiba (az üzenet titkosítása vagy visszafejtése nem sikerült).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>A megadott munkamenettípus nem engedélyezett a felhasználó számára.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Az alkalmazás, amelyhez csatlakozik, régebbi a legrégebbi támogatott verziónál.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Hálózati hiba történt (például véletlenül kihúzták a hálózati kábelt).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>A másik fél elutasította a kapcsolatot (vagy időtúllépés történt).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>A távoli gazdagép bezárta a kapcsolatot.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>A gazdagép címe nem található.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>A socketművelet túllépte az időkorlátot.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>A megadott cím már használatban van, és kizárólagosra van állítva.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>A megadott cím nem a gazdagéphez tartozik.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>A proxykiszolgáló hitelesítést igényel, vagy a hitelesítő adatok hibásak.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>A proxykiszolgáló elutasította a kapcsolatot, vagy érvénytelen választ küldött.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>A proxykiszolgáló nem tudott csatlakozni a célgazdagéphez.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ismeretlen hiba történt.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Szolgáltatás indítási ideje</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Szolgáltatásindítások 7 nap alatt</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Frissítések</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Frissítési csatorna</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Frissítési kiszolgáló</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatikus frissítések</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Frissítéskeresés gyakorisága</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Utolsó frissítéskeresés</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Utolsó frissítéskeresés eredménye</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kapcsolatok</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Utolsó bejövő kapcsolat</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Sikeres bejelentkezések 7 nap alatt</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Sikeres bejelentkezések a szolgáltatás indítása óta</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Sikertelen bejelentkezések 7 nap alatt</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Sikertelen bejelentkezések a szolgáltatás indítása óta</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Útválasztó</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Kapcsolatok 7 nap alatt</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Kapcsolatok a szolgáltatás indítása óta</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Összes felhasználó</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Engedélyezett felhasználók</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Biztonság</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Beállítások jelszavas védelme</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Soha</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 vagy több</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Naponta egyszer</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Hetente egyszer</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Havonta egyszer</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>%n naponta</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Béta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>Nincs frissítés</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>A keresés sikertelen</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Nem támogatott csomag</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>A letöltés sikertelen</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Sérült csomag</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>A telepítés sikertelen</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>A telepítés elindult</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>A telepítés sikeres</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
</context>
<context>
    <name>TempHostListModel</name>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Számítógépnév</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operációs rendszer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Csatlakozás ideje</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Adja meg felhasználónevét és jelszavát a távoli számítógépen való hitelesítéshez.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>A hitelesítés sikertelen.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Érvénytelen felhasználónév vagy jelszó.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Kétfaktoros hitelesítés</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Adja meg a hitelesítő alkalmazásban látható 6 jegyű kódot.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Az előző kódot nem fogadta el.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Kétfaktoros hitelesítés engedélyezése</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Nyisson meg egy TOTP-hitelesítő alkalmazást (Google Authenticator, Microsoft Authenticator vagy bármely kompatibilis alternatíva), és adjon hozzá egy új fiókot az alábbi QR-kód beolvasásával. Ha a QR-kód beolvasása nem lehetséges, írja be a beállítási kulcsot az alkalmazásba.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Beállítási kulcs:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>A megerősítéshez adja meg az alkalmazás által mutatott 6 jegyű kódot:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Az előző kódot nem fogadta el.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Feloldás</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Adatbázis létrehozása</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Adatbázis átnevezése</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Adatbázis törlése</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Jelszó megerősítése</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Adatbázis megnyitása</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Az adatbázis már meg van nyitva.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Ennek az adatbázisnak nincs beállítva mesterjelszó.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Az adatbázis egy másik ablakban meg van nyitva. Az adatbázis átnevezéséhez zárja be azt.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Adja meg az adatbázis új nevét.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Az adatbázis egy másik ablakban meg van nyitva. Az adatbázis törléséhez zárja be azt.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>A(z) „%1” adatbázis az összes rekordjával és beállításával együtt törlődik.
Törli az adatbázist?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Az adatbázist nem lehet a Kukába helyezni. Véglegesen törli?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Nem lehet törölni az adatbázist.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>1. adatbázis</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Nem lehet megnyitni az adatbázist.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Érvénytelen mesterjelszó.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Nem lehet feloldani az adatbázist.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>A jelszavak nem egyeznek.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Nem lehet létrehozni az adatbázist.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Nem lehet átnevezni az adatbázist.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Adja meg a mesterjelszót az adatbázis feloldásához.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Ennek az adatbázisnak a mesterjelszavát ez a számítógép megjegyezte.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Adja meg az új adatbázis nevét és mesterjelszavát.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Névtelen adatbázis</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (megnyitva)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>A név nem lehet üres.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Túl hosszú név. A név legfeljebb %n karakter hosszú lehet.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Már létezik ilyen nevű adatbázis.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Jelenlegi verzió:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Elérhető verzió:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>A frissítés leírása:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>A frissítés letöltése folyamatban...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Frissítés most!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Információk lekérése...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Telepítse saját maga a frissítést: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Egy frissítés lesz letöltve. A letöltés befejezése után az alkalmazás automatikusan bezárul.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Minden csatlakoztatott munkamenet befejeződik. A frissítés befejezéséig nem hozhat létre kapcsolatot.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Minden nem mentett adat elvész.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Folytatja?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nincs elérhető frissítés.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Hiba a frissítési információk lekérésekor.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Hiba történt a frissítés letöltése közben: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>A letöltött fájl sérült.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Hiba történt a frissítés telepítése közben.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>A frissítés telepítése folyamatban. Kérjük, várjon.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>A frissítés letöltése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Frissítési kiszolgáló</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Frissítési kiszolgáló:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Nyilvános kulcs:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Ha nincs megadva frissítési kiszolgáló, az alapértelmezett lesz használva. Ha nincs megadva nyilvános kulcs, a beépített lesz használva.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Érvénytelen frissítésikiszolgáló-címet adott meg.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Adja meg a frissítési kiszolgáló címét.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Érvénytelen nyilvános kulcsot adott meg.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Nem sikerült menteni a frissítési kiszolgálót.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;nincs felhasználó&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakozva</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Kapcsolódási lekérdezés</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Árnyék</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bontva</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Tétlen</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Figyelés</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítva</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Leállt</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inicializálás</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Rendszergazda</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Kezelő</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Munkamenettípusok</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Nem lehet létrehozni a felvétel könyvtárát.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Nem lehet létrehozni a felvétel fájlját.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Hiba történt a felvétel írása közben.</translation>
    </message>
</context>
</TS>
