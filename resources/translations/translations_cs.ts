<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Vývojáři Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Informace o službě</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Přispět!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Verze: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client je svobodný software vydaný pod licencí GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Kopii licence můžete získat zde:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Překlad licence GNU GPL můžete získat také zde:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Odkazy</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Domovská stránka:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>Stránka na GitHubu:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Vývojáři</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Překladatelé</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Komponenty třetích stran</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafika a obrázky</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Ikony: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>vývojáři Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Cesta: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Adresář protokolů: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Soubor protokolu: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informace o sestavení</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Větev Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Kompilace</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Datum kompilace: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Čas kompilace: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Zjištěné problémy</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Nebyly zjištěny žádné problémy</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informace o verzi</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Typ relace</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Adresa klienta</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Počítač klienta</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Verze klienta</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>OS klienta</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID hostitele</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Počítač hostitele</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Adresa hostitele</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Byla zadána nesprávná cesta ke složce.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Domovská složka</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Stažené soubory</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotoaparát</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Interní úložiště</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Karta SD</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Optická jednotka</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Vyměnitelná jednotka</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Pevná jednotka</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Síťová jednotka</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>Disk RAM</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Složka Plocha</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Kořenový adresář</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Složka Stažené soubory</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Složka Obrázky</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Složka Dokumenty</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Složka Fotoaparát</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Neznámá jednotka</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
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
            <numerusform>Heslo nesmí být kratší než %n znak.</numerusform>
            <numerusform>Heslo nesmí být kratší než %n znaky.</numerusform>
            <numerusform>Heslo nesmí být kratší než %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Zadané heslo nesplňuje požadavky na zabezpečení!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a nesmí být kratší než %n znak.</numerusform>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a nesmí být kratší než %n znaky.</numerusform>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a nesmí být kratší než %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Chcete zadat jiné heslo?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Autorizace</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Zadejte uživatelské jméno a heslo</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Připojení jednorázovým heslem</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Použít uložené přihlašovací údaje</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Přihlašovací údaje:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Uložit přihlašovací údaje</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Chat Fyrel</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Odeslat zprávu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Uložit chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Vymazat chat</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Uživatel %1 se připojil k chatu (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Uživatel %1 opustil chat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 píše...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Uživatel %1 není přihlášen (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Uživatel %1 je přihlášen (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Nejsou připojeni žádní uživatelé (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Zpráva je příliš dlouhá. Maximální délka zprávy je %n znak.</numerusform>
            <numerusform>Zpráva je příliš dlouhá. Maximální délka zprávy jsou %n znaky.</numerusform>
            <numerusform>Zpráva je příliš dlouhá. Maximální délka zprávy je %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Soubory TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Soubor nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Soubor nelze zapsat.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>V adresáři „%1“ nelze vytvořit zálohu.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Zálohu nelze vytvořit. Některé záznamy databáze jsou poškozené. Opravte je nebo je odstraňte.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Zálohu nelze vytvořit.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Adresní knihu nelze převést do nového formátu. Stará adresní kniha zůstala beze změny a při příštím spuštění proběhne nový pokus. Podrobnosti jsou v protokolu.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Zobrazit dialog pro výběr databáze.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Nelze otevřít displej. Fyrel Client potřebuje grafické sezení pracovní plochy.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Název počítače</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresa IP</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Čas připojení</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operační systém</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Zadaný router není dostupný.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Data routeru jsou poškozená. Upravte router a zadejte je znovu.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Zadaný router je offline.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Žádost o připojení k hostiteli...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Nabídka připojení přijata.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Chyba při žádosti o připojení přes router.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Relace byla zahájena.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Připojování k hostiteli %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Připojování k hostiteli %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Hostitel zatím není dostupný. Čekání na opětovné připojení...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Verze hostitele je novější než verze klienta (%1 &gt; %2). Aktualizujte aplikaci.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Vypršel časový limit čekání na opětovné připojení k hostiteli.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Přihlašovací údaje</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu je %n znak.</numerusform>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu jsou %n znaky.</numerusform>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu je %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Neplatné uživatelské jméno.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Uživatelské jméno nesmí být prázdné a smí obsahovat pouze písmena, číslice a znaky „_“, „-“, „.“.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Zadejte uživatelské jméno, například %1. Na počítači v doméně jde o doménový účet.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Pro účet jiné domény přidejte doménu, například %1 nebo %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Pro místní účet na počítači v doméně přidejte před jméno %1, například %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Přihlašovací údaje Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Přihlašovací údaje OS</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Přidat přihlašovací údaje</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Upravit přihlašovací údaje</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Přihlašovací údaje nelze přidat</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Přihlašovací údaje nelze změnit</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Přihlašovací údaje se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Přihlašovací údaje jsou poškozené. Zadejte je znovu.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Export přihlašovacích údajů</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Vyberte přihlašovací údaje k exportu a zadejte heslo. Soubor bude zašifrován a pro jeho import bude vyžadováno stejné heslo.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaškrtnout vše</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Zrušit zaškrtnutí všech</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Přihlašovací údaje se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Přihlašovací údaje Fyrel (*.fyrel-credentials);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Export byl úspěšně dokončen.
Exportované přihlašovací údaje: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Soubor nelze zapsat.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Export přihlašovacích údajů se nezdařil.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Načítání přihlašovacích údajů...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Zápis souboru přihlašovacích údajů...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Import přihlašovacích údajů</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Vyberte soubor, zadejte heslo, se kterým byl exportován, a otevřete jej. Zaškrtnuté přihlašovací údaje budou importovány a již existující budou nahrazeny.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaškrtnout vše</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Zrušit zaškrtnutí všech</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Soubor není platný soubor přihlašovacích údajů.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Nepodporovaná verze formátu souboru.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Soubor nelze dešifrovat zadaným heslem.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Import přihlašovacích údajů se nezdařil.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Přihlašovací údaje Fyrel (*.fyrel-credentials);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nové</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Existuje</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Přihlašovací údaje „%1“ nelze zapsat. Import byl přerušen.
Přidané přihlašovací údaje: %2
Nahrazené přihlašovací údaje: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Import byl úspěšně dokončen.
Přidané přihlašovací údaje: %1
Nahrazené přihlašovací údaje: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Načítání souboru přihlašovacích údajů...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Import přihlašovacích údajů...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Import přihlašovacích údajů: %1 z %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Import byl zrušen.
Přidané přihlašovací údaje: %1
Nahrazené přihlašovací údaje: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Přihlašovací údaje OS</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Přihlašovací údaje Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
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
        <translation>Nevybráno</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Současné heslo:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Potvrzení hesla:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nové heslo:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Zadejte současné heslo.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Hesla se neshodují.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Exportovat přihlašovací údaje...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Importovat přihlašovací údaje...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Přidat přihlašovací údaje</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Upravit přihlašovací údaje</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Odstranit přihlašovací údaje</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Opravdu chcete odstranit přihlašovací údaje „%1“?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Přihlašovací údaje nelze odstranit.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Data se nepodařilo načíst. Seznam nemusí být aktuální.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Zamknout panel nástrojů</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Automatická velikost</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Automatická velikost okna</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Přepnout do režimu celé obrazovky a zpět</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Automatické posouvání</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Odesílat klávesové zkratky</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Odeslat Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Rozšířená nabídka</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Uložit snímek obrazovky...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Řízení napájení</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informace o systému</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Zavřít relaci</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Přizpůsobit oknu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimalizovat okno</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Restartovat (nouzový režim)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Restartovat v nouzovém režimu</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Vložit schránku jako stisky kláves</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Správce úloh</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Odeslat klávesovou zkratku</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Přepnout relaci</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Výběr rozlišení</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripty</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Opravdu chcete vypnout vzdálený počítač?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Opravdu chcete restartovat vzdálený počítač?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Opravdu chcete restartovat vzdálený počítač v nouzovém režimu?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Opravdu chcete ukončit uživatelskou relaci na vzdáleném počítači?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Opravdu chcete zamknout uživatelskou relaci na vzdáleném počítači?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Opravdu chcete spustit „%1“ na vzdáleném počítači?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Čekat na hostitele</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Relace %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Relace %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Relace byla pozastavena vzdáleným uživatelem</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Relace je dočasně nedostupná</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Relace je trvale nedostupná</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Čekání na potvrzení snímání obrazovky vzdáleným uživatelem</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Obrazovka vzdáleného zařízení je zamknutá</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Chyba při příjmu videostreamu: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Neplatné uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Platnost hesla vypršela.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Účet je uzamčen.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Účet je zakázán.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>Obrázek PNG (*.png);;Obrázek BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Obrázek nelze uložit</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Skript nelze na vzdáleném počítači spustit.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Na vzdáleném počítači běží jiný skript. Počkejte na jeho dokončení a zkuste to znovu.</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí hodnoty</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložit vše</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ano pro vše</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Ne pro vše</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Úspěšně dokončeno</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Není přihlášen žádný uživatel</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Neplatný požadavek</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Neplatný název adresáře nebo souboru</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Cesta nebyla nalezena</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Cesta již existuje</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Nebyly nalezeny žádné jednotky</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Soubor nelze otevřít pro čtení</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Soubor nelze vytvořit ani nahradit</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Do souboru nelze zapisovat</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Soubor nelze přečíst</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Jednotka není připravena</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Neznámý kód chyby</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Cesta ve vybraných složkách je delší než %L1 znaků.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Vybrané složky obsahují více než %L1 souborů a složek.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Názvy ve vybraných složkách mají dohromady více než %L1 znaků.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Název nesmí obsahovat znaky %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Přejít do nadřazené složky (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Obnovit (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Odstranit vybrané objekty (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Odeslat vybrané objekty (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Nepodařilo se získat seznam jednotek: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Nepodařilo se získat seznam souborů: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Nepodařilo se vytvořit adresář: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Nepodařilo se přejmenovat položku: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>Vybrané objekty: %1</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Odeslat	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>O&amp;dstranit	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Vytvořit složku</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Název složky nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Název obsahuje neplatné znaky.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Opravdu chcete odstranit vybrané položky?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Odstraňování souborů</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Aktuální úloha:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Vytváření seznamu souborů k odstranění...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Odstraňování:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Zrušit odstraňování souborů.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Odstraňování položek.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Při načítání seznamu souborů došlo k chybě: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Nepodařilo se odstranit „%1“: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Přeskočit vše</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Aktuální úloha:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Vytváření seznamu souborů ke kopírování...</translation>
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
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Celkem:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Položka:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Zrušit přenos souborů.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Kopírování položek.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Přeskočit vše</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Nahradit vše</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Při sestavování fronty souborů ke kopírování došlo k chybě</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Nepodařilo se vytvořit adresář „%1“: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Nepodařilo se vytvořit soubor „%1“: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Nepodařilo se otevřít soubor „%1“: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Nepodařilo se zapsat soubor „%1“: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Na disku není dost volného místa pro „%1“</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Nepodařilo se přečíst soubor „%1“: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Neznámý typ chyby při kopírování souborů</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Místní počítač</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Vzdálený počítač</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Chyba relace: %1</translation>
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
        <translation>Kb/s</translation>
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
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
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
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatický</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Data routeru jsou poškozená. Upravte router a zadejte je znovu.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>K hostiteli se přistupuje přes router, ale žádný router není nastaven. Přidejte router nebo místo ID hostitele zadejte jeho adresu.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Router se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Router je vypnutý. Chcete-li se připojit k tomuto hostiteli, zapněte jej v nastavení routeru.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Hostitel má nesprávnou adresu.</translation>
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
        <translation>ID hostitele</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Název počítače</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Prostor</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operační systém</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Poslední připojení</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Poslední změna</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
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
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Hostitel zatím neodeslal telemetrii.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Telemetrii hostitele nelze přečíst.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Telemetrie hostitele je v novějším formátu. Pro její zobrazení aktualizujte klienta.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu je %n znak.</numerusform>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu jsou %n znaky.</numerusform>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu je %n znaků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Komentář je příliš dlouhý. Maximální délka komentáře je %n znak.</numerusform>
            <numerusform>Komentář je příliš dlouhý. Maximální délka komentáře jsou %n znaky.</numerusform>
            <numerusform>Komentář je příliš dlouhý. Maximální délka komentáře je %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Byla zadána neplatná adresa hostitele.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Uživatelské jméno nesmí být prázdné a smí obsahovat pouze písmena, číslice a znaky „_“, „-“, „.“.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Zadejte uživatelské jméno i heslo, nebo obojí ponechte prázdné.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Nadřazená skupina:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentář:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Upravit skupinu</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Skupinu se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Seznam skupin se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Skupina s tímto názvem již ve vybrané nadřazené skupině existuje.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Skupinu nelze přidat</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Skupinu nelze změnit</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Data se nepodařilo načíst. Seznam nemusí být aktuální.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Hostitel</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Adresa / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Název hostitele, adresa IP nebo ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Použít uložené přihlašovací údaje</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Přihlašovací údaje:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentář:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Přidat hostitele</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Upravit hostitele</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Seznam přihlašovacích údajů se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Seznam profilů se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Data z místní databáze se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Hostitel s tímto názvem již ve vybrané skupině existuje.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Hostitele nelze přidat</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Hostitele nelze změnit</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Seznam skupin se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Informace o hostiteli se nepodařilo získat z místní databáze.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Data hostitele jsou poškozená. Zadejte je znovu.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adresa / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Poslední připojení</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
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
        <translation>Přeskočeno</translation>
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
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Typ relace</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Rychlé připojení...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Přihlašovací údaje...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profily...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Konektor MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Změnit databázi...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Vždy navrchu</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Pole hledání</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Velké ikony</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Otevírat relace na kartách</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Nápověda online...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Opravdu chcete aplikaci zavřít?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Chcete-li změnit databázi, zavřete všechny relace.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Chcete-li změnit databázi, zavřete všechna dialogová okna.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Chcete-li aplikaci zamknout, zavřete všechny relace.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Chcete-li aplikaci zamknout, zavřete všechna dialogová okna.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Nastavení obsahuje neuložené změny. Zamknout aplikaci bez uložení?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Nastavení obsahuje neuložené změny. Změnit databázi bez uložení?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Nastavení obsahuje neuložené změny. Zavřít aplikaci bez uložení?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>Konektor MCP již používá jiné okno aplikace.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Konektor MCP nelze zapnout.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Neznámá aplikace</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>Konektor MCP. Připojeno: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - AI je připojena</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Přihlašovací údaje</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Nelze otevřít webový prohlížeč. Online nápověda je na adrese:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Odstranit skupinu</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Upravit skupinu</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Změnit heslo</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Vymazat události</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Přidat hostitele</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Odstranit hostitele</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Upravit hostitele</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Kopírovat hostitele</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informace o systému</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Přidat prostor</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Upravit prostor</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Odstranit prostor</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Přidat uživatele</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Upravit uživatele</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstranit uživatele</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Schválit</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Uložit...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Znovu načíst</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Vytvořit zálohu...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Obnovit ze zálohy...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Automaticky obnovovat stav</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Odstranit hostitele</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Záloha Fyrel (*.fyrel-backup);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Export byl úspěšně dokončen.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Router exportován</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Exportovaní hostitelé routeru: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Exportované místní skupiny: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Exportovaní místní hostitelé: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Exportované přihlašovací údaje: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Exportované profily: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Import byl úspěšně dokončen.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Router importován</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Importovaní hostitelé routeru: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Importované místní skupiny: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Importovaní místní hostitelé: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Importované přihlašovací údaje: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Importované profily: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Soubor nelze zapsat.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Některé záznamy databáze jsou poškozené. Opravte je nebo je odstraňte a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Zálohu se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Soubor není platná záloha.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Nepodporovaná verze formátu souboru.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Soubor nelze dešifrovat zadaným heslem.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Záloha neobsahuje žádná data, nic nebylo změněno.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Obnovení ze zálohy se nezdařilo.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Vše, co je nyní uloženo, bude odstraněno a nahrazeno obsahem zálohy. Nahrazena budou také synchronizovaná data na routeru a na ostatních zařízeních účtu uloženého v záloze. Pokračovat?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Vše, co je nyní uloženo, bude odstraněno a nahrazeno obsahem zálohy. Pokračovat?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Databáze není dostupná.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Vytvořit zálohu</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Obnovit ze zálohy</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Záloha byla vytvořena v jiné instalaci. Zadejte hlavní heslo, které se tam používalo.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Data hostitele jsou poškozená. Upravte hostitele a zadejte je znovu.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Informace o hostiteli se nepodařilo získat z místní databáze.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(kopie)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Hostitele se nepodařilo přidat do místní databáze.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Opravdu chcete odstranit hostitele „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Opravdu chcete odstranit %Ln hostitele?</numerusform>
            <numerusform>Opravdu chcete odstranit %Ln hostitele?</numerusform>
            <numerusform>Opravdu chcete odstranit %Ln hostitelů?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Hostitele nelze odebrat</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Nepodařilo se odstranit %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se odstranit %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se odstranit %n z vybraných hostitelů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Opravdu chcete odstranit prostor „%1“?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Prostor se nepodařilo odstranit.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Opravdu chcete odstranit skupinu „%1“? Hostitelé přiřazení k této skupině nebo jejím podskupinám budou přesunuti do kořene prostoru.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Skupinu se nepodařilo odstranit.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Typ relace „%1“ není pro Rychlou podporu dostupný.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Rušení...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Kontrola zálohy: %1 z %2 záznamů</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Načítání adresní knihy...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Načítání adresní knihy: %1 z %2 záznamů</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Načítání souboru...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Zápis adresní knihy...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Zápis souboru...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Odstraněno %1 z %2 hostitelů...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Odstraňování bylo zrušeno.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln z vybraných hostitelů byl odstraněn.</numerusform>
            <numerusform>%Ln z vybraných hostitelů byli odstraněni.</numerusform>
            <numerusform>%Ln z vybraných hostitelů bylo odstraněno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí hodnoty</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložit vše</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ano pro vše</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Ne pro vše</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Nepodařilo se připojit k přenosovému serveru</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID hostitele</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Adresa hostitele</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Adresa klienta</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Přeneseno</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Doba trvání</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Nečinnost</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Nečinný proces systému</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Neznámý proces</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Funkce plochy</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Povolit zvuk</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Povolit schránku</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Zobrazit tvar vzdáleného kurzoru</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Zobrazit polohu vzdáleného kurzoru</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Vypnout efekty plochy</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Vypnout tapetu plochy</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Při odpojení zamknout počítač</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Blokovat vzdálený vstup</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Odesílat klávesové zkratky</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Obrazovka plochy</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Upřednostňované rozlišení:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Přizpůsobit obraz velikosti okna na straně hostitele</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Nahrávání plochy</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Automaticky spustit nahrávání relací při připojení</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Cesta pro zápis:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>Připojení UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Povolit přímá připojení</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Povolit UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Povolit protokol PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Povolit protokol NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Povolit protokol UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Přidat profil...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Přejmenovat profil...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Odstranit profil</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu je %n znak.</numerusform>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu jsou %n znaky.</numerusform>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu je %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Profil s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Přidat profil</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Profil nelze přidat.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Profil se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Přejmenovat profil</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Profil nelze přejmenovat.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Opravdu chcete odstranit profil „%1“?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Profil nelze odstranit.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Zvolit cestu</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Seznam profilů se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Profil nelze uložit.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Profil je poškozený. Opravte jej nebo jej odstraňte.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Rušení...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Dokončování před ukončením aplikace...</translation>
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
        <translation>Rychlé připojení</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Název hostitele, adresa IP nebo ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Byla zadána neplatná adresa hostitele.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Čas připojení</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Velikost fondu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Název počítače</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operační systém</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Router %1 neprovedl dvoufázové ověření. Přihlášení není možné.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Přihlášeno jako jiný uživatel. Synchronizace dat byla vypnuta.</translation>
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
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Adresa nebo název počítače klienta</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, název počítače nebo adresa hostitele</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hostitel</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Zrušit filtr</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Položek na stránku:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Všechny typy relací</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n záznam</numerusform>
            <numerusform>%n záznamy</numerusform>
            <numerusform>%n záznamů</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Soubory JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Soubor nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Soubor nelze zapsat.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Položek na stránku:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n klient</numerusform>
            <numerusform>%n klienti</numerusform>
            <numerusform>%n klientů</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Opravdu chcete odpojit klienta „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Opravdu chcete odpojit %n klienta?</numerusform>
            <numerusform>Opravdu chcete odpojit %n klienty?</numerusform>
            <numerusform>Opravdu chcete odpojit %n klientů?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Nepodařilo se odpojit %n z vybraných klientů.</numerusform>
            <numerusform>Nepodařilo se odpojit %n z vybraných klientů.</numerusform>
            <numerusform>Nepodařilo se odpojit %n z vybraných klientů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Soubory JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Soubor nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Soubor nelze zapsat.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Historie událostí byla vymazána.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Synchronizace dat bude po připojení k routeru %1 resetována.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Připojování k routeru %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Příliš mnoho neúspěšných pokusů. Router %1 bude znovu přijímat kódy přibližně za %2 min.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Router %1 kód nepřijal.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Router %1 čeká na kód dvoufázového ověření.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Připojení k routeru %1 bylo navázáno.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Verze routeru %1 je novější než verze klienta (%2 &gt; %3). Aktualizujte klienta.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Chyba sítě: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Odpojeno od routeru %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Synchronizace dat je zapnutá.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Synchronizační klíč nelze otevřít heslem účtu. Přihlaste se aktuálním heslem na zařízení, které je již synchronizováno.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Chyba synchronizace: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Router vrátil na synchronizaci neplatnou odpověď.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Synchronizace se zastavila kvůli chybě na tomto zařízení.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Uživatele routeru %1 nelze uložit. Synchronizace dat v tomto připojení nefunguje.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Router žádost odmítl.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Neznámá vnitřní chyba.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Neplatné ID záznamu.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Byla předána neplatná data.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Záznam se zadaným názvem již existuje.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Záznam nebyl nalezen. Seznam nemusí být aktuální.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Přístup odepřen.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Data na routeru se změnila. Obnovte seznam a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Připojení k routeru bylo ztraceno.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Hostitel se zadaným ID není online.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Nejsou dostupné žádné přenosové servery nebo je fond klíčů prázdný.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Příliš mnoho žádostí o připojení. Zkuste to později.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Byl dosažen limit počtu záznamů.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Neznámý typ chyby.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Nadřazená skupina:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentář:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Upravit skupinu</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Seznam skupin se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Název skupiny nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Neznámá vnitřní chyba.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Položek na stránku:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n hostitel</numerusform>
            <numerusform>%n hostitelé</numerusform>
            <numerusform>%n hostitelů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Vlastnosti hostitele</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Zobrazovaný název:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentář:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Prostor:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Použít uložené přihlašovací údaje</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Přihlašovací údaje:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Seznam profilů se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Seznam přihlašovacích údajů se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Přihlašovací údaje hostitele se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Přihlašovací údaje hostitele jsou poškozené. Zadejte je znovu.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Seznam prostorů se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Nepřiřazeno</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Seznam skupin se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Zadejte uživatelské jméno i heslo, nebo obojí ponechte prázdné.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Přihlašovací údaje se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Profil se nepodařilo uložit.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>ID hostitele</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operační systém</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Zrušit filtr</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Položek na stránku:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Všechny prostory</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Mimo prostory</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n hostitel</numerusform>
            <numerusform>%n hostitelé</numerusform>
            <numerusform>%n hostitelů</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Opravdu chcete odpojit hostitele „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Opravdu chcete odpojit %n hostitele?</numerusform>
            <numerusform>Opravdu chcete odpojit %n hostitele?</numerusform>
            <numerusform>Opravdu chcete odpojit %n hostitelů?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Nepodařilo se odpojit %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se odpojit %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se odpojit %n z vybraných hostitelů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>Bude odstraněn %n hostitel.</numerusform>
            <numerusform>Budou odstraněni %n hostitelé.</numerusform>
            <numerusform>Bude odstraněno %n hostitelů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Odstranění hostitele způsobí odstranění celé jeho konfigurace pro připojení k routeru a aplikace bude z hostitele odinstalována. Tuto operaci nelze vrátit zpět. Opravdu to chcete provést?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Nepodařilo se odebrat %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se odebrat %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se odebrat %n z vybraných hostitelů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Nepodařilo se zkontrolovat aktualizace u %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se zkontrolovat aktualizace u %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se zkontrolovat aktualizace u %n z vybraných hostitelů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Soubory JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Soubor nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Soubor nelze zapsat.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Router poslal %1 řádků pro stránku o %2; zobrazeno je jen prvních %2.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Opravdu chcete odpojit protějšek „%1“?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Opravdu chcete odpojit přenosový server „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Opravdu chcete odpojit %n přenosový server?</numerusform>
            <numerusform>Opravdu chcete odpojit %n přenosové servery?</numerusform>
            <numerusform>Opravdu chcete odpojit %n přenosových serverů?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Nepodařilo se odpojit %n z vybraných přenosových serverů.</numerusform>
            <numerusform>Nepodařilo se odpojit %n z vybraných přenosových serverů.</numerusform>
            <numerusform>Nepodařilo se odpojit %n z vybraných přenosových serverů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Soubory JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Soubor nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Soubor nelze zapsat.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Router přijal nové heslo, ale záznam nebyl aktualizován.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Router změnu nepotvrdil. Uložené heslo zůstalo beze změny; pokud jej router použil, přihlaste se novým heslem.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Router čeká na kód dvoufázového ověření.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Zadat kód</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Dvoufázové ověření je po příliš mnoha neúspěšných pokusech zablokováno.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Pro tento router je nutné nastavit dvoufázové ověření.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Nastavit</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Položek na stránku:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Schválením hostitele mu udělíte trvalý přístup k routeru. Opravdu chcete schválit hostitele „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Schválením hostitelů jim udělíte trvalý přístup k routeru. Opravdu chcete schválit %n hostitele?</numerusform>
            <numerusform>Schválením hostitelů jim udělíte trvalý přístup k routeru. Opravdu chcete schválit %n hostitele?</numerusform>
            <numerusform>Schválením hostitelů jim udělíte trvalý přístup k routeru. Opravdu chcete schválit %n hostitelů?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Hostitele se nepodařilo schválit.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Nepodařilo se schválit %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se schválit %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se schválit %n z vybraných hostitelů.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Vlastnosti uživatele</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Heslo (znovu):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Úroveň přístupu:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Zakázat uživatelský účet</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Resetovat dvoufázové ověření</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Přihlášen</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Poslední aktivita</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Odhlásit vše</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manažer</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Seznam uživatelů se nepodařilo získat.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Uživatel byl odstraněn z jiné konzole.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Dvojitým kliknutím změníte</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Router si uloženou e-mailovou adresu ponechává: adresu lze změnit, ale ne odebrat.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>E-mailová adresa je neplatná.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Uživatelské jméno nesmí být prázdné a smí obsahovat pouze písmena, číslice a znaky _, -, ., @. Nesmí se skládat pouze z číslic.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Heslo nesmí být delší než %n znak.</numerusform>
            <numerusform>Heslo nesmí být delší než %n znaky.</numerusform>
            <numerusform>Heslo nesmí být delší než %n znaků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Heslo nesmí být kratší než %n znak.</numerusform>
            <numerusform>Heslo nesmí být kratší než %n znaky.</numerusform>
            <numerusform>Heslo nesmí být kratší než %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Zadané heslo nesplňuje požadavky na zabezpečení!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a nesmí být kratší než %n znak.</numerusform>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a nesmí být kratší než %n znaky.</numerusform>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a nesmí být kratší než %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Chcete zadat jiné heslo?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Neznámá vnitřní chyba při vytváření nebo změně uživatele.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Zadané uživatelské jméno již existuje.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Resetováním dvoufázového ověření budete odhlášeni ze všech relací a při příštím přihlášení se budete muset znovu zaregistrovat. Pokračovat?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Resetováním dvoufázového ověření bude tento uživatel odhlášen ze všech relací a při příštím přihlášení se bude muset znovu zaregistrovat. Pokračovat?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Token vaší aktuální relace.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Toto je token vaší aktuální relace. Jeho odvoláním budete odpojeni. Pokračovat?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Opravdu chcete tohoto uživatele odhlásit z této relace?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Opravdu chcete tohoto uživatele odhlásit ze všech relací?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Položek na stránku:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Seznam uživatelů se nepodařilo získat.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n uživatel</numerusform>
            <numerusform>%n uživatelé</numerusform>
            <numerusform>%n uživatelů</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Vestavěného uživatele nelze odstranit.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Opravdu chcete odstranit uživatele „%1“?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Seznam prostorů se nepodařilo získat.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Prostor byl odstraněn z jiné konzole.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Seznam uživatelů se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Název prostoru nesmí být prázdný.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Prostor se zadaným názvem již existuje.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Prostor byl změněn z jiné konzole. Seznamy se obnovují - zkontrolujte změny a uložte znovu.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Opravdu chcete odebrat hostitele z prostoru?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Vlastnosti prostoru</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentář:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Přístup</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Dostupní uživatelé</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Udělit přístup vybranému uživateli</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Odebrat přístup vybranému uživateli</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Uživatelé s přístupem</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Hostitelé</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Nepřiřazení hostitelé</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Přesunout vybraného hostitele do prostoru</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Odebrat vybraného hostitele z prostoru</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Hostitelé v prostoru</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Skript běží...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Skript byl dokončen.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adresa / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln výsledek</numerusform>
            <numerusform>%Ln výsledky</numerusform>
            <numerusform>%Ln výsledků</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Hledání…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>více než %L1 výsledků</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Monitor %1 (primární)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Celá plocha</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Čeká na pokračování</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Čeká na pozastavení</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Spuštěno</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Čeká na spuštění</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Čeká na zastavení</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Zakázáno</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Při zavádění</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systémem</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informace o systému</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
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
        <translation>Nastavení obsahuje neuložené změny. Nainstalovat aktualizaci bez uložení?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Motiv:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Zobrazované jméno při připojení:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Zadejte jméno nebo pole ponechte prázdné</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Při zavírání aplikace žádat o potvrzení</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Data routeru jsou poškozená. Zadejte je znovu.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Název hostitele nebo adresa IP</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Úroveň přístupu:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Povoleno</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Synchronizovat data</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Resetovat synchronizaci...</translation>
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
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Vytvářet zálohy při spuštění aplikace</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Adresář:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Uchovávat zálohy po dobu:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpečení</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Zamknout po nečinnosti:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Při spuštění automaticky odemknout</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Změnit hlavní heslo...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Konektor MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Povolit používání MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Přidejte tento příkaz mezi servery MCP aplikace AI:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Povolené typy relací</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Automaticky potvrzovat akce</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Povolit přihlášení uloženými přihlašovacími údaji</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Při spuštění kontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Kanál aktualizací:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Server aktualizací:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Veřejný klíč:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Změnit server aktualizací...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Nastavení obsahuje neuložené změny. Zavřít kartu bez uložení?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 týden</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 týdny</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 měsíc</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 měsíců</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 rok</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manažer</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Nezamykat</translation>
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
        <translation>1 hodina</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Zvolit cestu</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Nastavení se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Nový jazyk se použije po restartování aplikace.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Router se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Byla zadána neplatná adresa routeru.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Uživatelské jméno nesmí být prázdné a smí obsahovat pouze písmena, číslice a znaky _, -, .</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Router se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Synchronizovaná data tohoto zařízení budou odeslána do úložiště účtu „%1“. Pokračovat?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Synchronizovaná data na routeru a na ostatních zařízeních účtu budou nahrazena daty tohoto zařízení. Resetovat synchronizaci?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Synchronizaci se nepodařilo resetovat.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Automatické odemknutí</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Zadejte hlavní heslo, aby se aplikace při spuštění automaticky odemkla.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Neplatné hlavní heslo.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Databázi nelze odemknout.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Automatické odemknutí nelze zapnout.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Změnit hlavní heslo</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Zadejte své současné heslo a zvolte nové.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Neplatné současné heslo.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Některé záznamy databáze jsou poškozené. Opravte je nebo je odstraňte a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Heslo nelze změnit.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Nastavení se použije po restartování aplikace.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilní</translation>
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
        <translation>Nastavení proxy nelze načíst.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Byla zadána neplatná adresa proxy.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Data se nepodařilo načíst. Seznam nemusí být aktuální.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Heslo nesmí být kratší než %n znak.</numerusform>
            <numerusform>Heslo nesmí být kratší než %n znaky.</numerusform>
            <numerusform>Heslo nesmí být kratší než %n znaků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Heslo nesmí být delší než %n znak.</numerusform>
            <numerusform>Heslo nesmí být delší než %n znaky.</numerusform>
            <numerusform>Heslo nesmí být delší než %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Zadané heslo nesplňuje požadavky na zabezpečení!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a nesmí být kratší než %n znak.</numerusform>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a nesmí být kratší než %n znaky.</numerusform>
            <numerusform>Heslo musí obsahovat malá a velká písmena a číslice a nesmí být kratší než %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Chcete zadat jiné heslo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Opravdu chcete odstranit skupinu „%1“?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Skupinu nelze odebrat</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Změnit heslo</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Změna hesla. Čekání na opětovné přihlášení relace...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Skupinu se nepodařilo přesunout.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Skupina s tímto názvem již ve vybrané nadřazené skupině existuje.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Hostitel s tímto názvem již ve vybrané skupině existuje.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Hostitele se nepodařilo přesunout do vybrané skupiny.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n z vybraných hostitelů nebyl přesunut, protože ve vybrané skupině již existují hostitelé se stejnými názvy.</numerusform>
            <numerusform>%n z vybraných hostitelů nebyli přesunuti, protože ve vybrané skupině již existují hostitelé se stejnými názvy.</numerusform>
            <numerusform>%n z vybraných hostitelů nebylo přesunuto, protože ve vybrané skupině již existují hostitelé se stejnými názvy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Nepodařilo se přesunout %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se přesunout %n z vybraných hostitelů.</numerusform>
            <numerusform>Nepodařilo se přesunout %n z vybraných hostitelů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Hostitele se nepodařilo přesunout do vybrané skupiny.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Router poslal %1 prostorů; zobrazeno je jen prvních %2.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Router poslal %1 skupin prostoru „%2“; zobrazeno je jen prvních %3.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Přesunout hostitele</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Přesunuto %1 z %2 hostitelů...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Přesun byl zrušen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln z vybraných hostitelů byl přesunut.</numerusform>
            <numerusform>%Ln z vybraných hostitelů byli přesunuti.</numerusform>
            <numerusform>%Ln z vybraných hostitelů bylo přesunuto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Prostory routeru obsahují celkem více než %1 skupin; skupiny %2 prostorů nejsou zobrazeny úplně.</translation>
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
        <translation>Protokol přístupů</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Klienti</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Schválení hostitelé</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Rychlá podpora</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Přenosové servery</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Neschválení hostitelé</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Vydavatel</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Hledat na Googlu</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Název procesu</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Místní adresa</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Místní port</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Vzdálená adresa</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Vzdálený port</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Dodavatel ovladače</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID zařízení</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Hledat na Googlu</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Typ spouštění</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Spustitelný soubor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>První</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Poslední</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Typ událostí</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID události</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Cesta k souboru</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Počet zámků</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Paměť</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrika</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Typ spouštění</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Spustitelný soubor</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopírovat řádek</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopírovat název</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopírovat hodnotu</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Uložit (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Tisk (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Obnovit (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Soubor HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Soubor HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Soubor se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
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
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Grafické adaptéry</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitory</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Tiskárny</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Možnosti napájení</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Ovladače</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Služby</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Procesy</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Síťové adaptéry</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Směrovací tabulka</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Síťové sdílené složky</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Otevřené soubory</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operační systém</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Proměnné prostředí</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Protokoly událostí</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Skupiny uživatelů</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Hostitel poslal seznam s více než %1 položkami; zobrazeno je jen prvních %1.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Hostitel poslal seznamy s více než %1 položkami; z každého je zobrazeno jen prvních %1.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Hostitel poslal seznamy delší, než tato stránka uchovává; z každého jsou zobrazeny jen první položky.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Hostitel poslal text delší než %1; zobrazen je jen jeho začátek.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Hostitel poslal texty delší než %2 (počet: %1); z každého je zobrazen jen začátek.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Vlastnosti procesoru</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Mezipaměti</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Instrukční sada</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Funkce zabezpečení</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Funkce řízení napájení</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Funkce virtualizace</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Další funkce</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pouzdra</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fyzická jádra</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logická jádra</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Datová mezipaměť L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Instrukční mezipaměť L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Mezipaměť L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asociativita</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Plně asociativní</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1cestná</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Velikost řádku</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtů</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sady</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Sdíleno</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>Vlákna: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>Vlastnosti DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Základní deska</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Skříň</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Procesory</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Mezipaměti</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Konektory portů</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systémové sloty</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Integrovaná zařízení</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Řetězce OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Možnosti konfigurace</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Paměťová pole</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Paměťová zařízení</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Chyby paměti</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Adresy paměťových polí</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Adresy paměťových zařízení</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Sondy napětí</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Chladicí zařízení</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Sondy teploty</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Sondy proudu</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Spuštění systému</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Zařízení TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Další informace o procesoru</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Inventář firmwaru</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Různé</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Deska %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Skříň %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Procesor %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Mezipaměť L%1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Zařízení %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Pole %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Záznam %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Rozsah %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonda %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Položka %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Dodavatel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Datum vydání</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Velikost ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revize</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revize firmwaru</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Inventární štítek</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Umístění ve skříni</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Hostitelská deska</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Vyžaduje dceřinou desku</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Vyměnitelné</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Nahraditelné</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Výměna za chodu</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Zámek přítomen</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Číslo SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Stav při spuštění</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Stav napájecího zdroje</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Tepelný stav</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Stav zabezpečení</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Napájecí kabely</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Nainstalováno</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Řada</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Označení patice</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Patice</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Typ patice</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napětí</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Externí takt</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maximální rychlost</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuální rychlost</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Počet jader</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Povolená jádra</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Počet vláken</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Povolená vlákna</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Číslo dílu</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Podpora 64 bitů</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Vícejádrový</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hardwarové vlákno</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Ochrana spuštění</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Rozšířená virtualizace</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Řízení výkonu/spotřeby</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Nainstalovaná velikost</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maximální velikost</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Provozní režim</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Typ SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Podporované typy SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Typ opravy chyb</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Asociativita</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Povoleno</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>V patici</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Typ portu</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Vnitřní označení</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Typ vnitřního konektoru</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Vnější označení</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Typ vnějšího konektoru</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Označení</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Šířka datové sběrnice</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Aktuální využití</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Adresa sběrnice</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Poskytuje 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Poskytuje 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Sdílené</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Signál PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot Plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Signál SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurkace</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Instance typu</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Řetězec %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Možnost %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Použití</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Oprava chyb</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximální kapacita</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Počet zařízení</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Podrobnosti typu</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Formát</translation>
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
        <translation>Nakonfigurovaná rychlost</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Celková šířka</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bitů</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Šířka dat</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Minimální napětí</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maximální napětí</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Nakonfigurované napětí</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Velikost stálé paměti</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Velikost nestálé paměti</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Velikost mezipaměti</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logická velikost</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularita</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Syndrom dodavatele</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Adresa paměťového pole</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Adresa zařízení</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtů</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Počáteční adresa</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Koncová adresa</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Šířka oddílu</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Pozice řádku v oddílu</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Pozice prokládání</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Hloubka prokládaných dat</translation>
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
        <translation>Jmenovitá hodnota</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maximální hodnota</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimální hodnota</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Skupina chladicích jednotek</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Jmenovitá rychlost</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 ot./min</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Stav spuštění</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Řetězec</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Odkazovaný popisovač</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Odkazovaný posun</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID dodavatele</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Verze specifikace</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Konfigurovatelné firmwarem</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Konfigurovatelné softwarem</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Konfigurovatelné výrobcem OEM</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Formát verze</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Nejnižší podporovaná verze</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Formát ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Velikost obrazu</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Aktualizovatelné</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Chráněno proti zápisu</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Komponenta %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Přidružené komponenty</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Verze SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Struktury</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Velikost struktur</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Čeká na pokračování</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Čeká na pozastavení</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Spuštěno</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Čeká na spuštění</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Čeká na zastavení</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Zakázáno</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Při zavádění</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systémem</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revize firmwaru</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Typ sběrnice</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Typ média</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotační</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Rychlost otáčení</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 ot./min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Velikost mezipaměti</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Vyměnitelné</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpečení</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Úspěšný audit</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Neúspěšný audit</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Hostitel poslal více událostí než požadovaných %1; zobrazeno je jen prvních %1.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Vlastník</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizace</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Kód Product Key</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produktu</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Verze licence</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Typ licence</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Neznámé pole</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Celé jméno</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Domovský adresář</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Zakázáno</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Platnost hesla vypršela</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Platnost hesla nevyprší</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Poslední přihlášení</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Skupiny</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Název monitoru</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Název výrobce</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID monitoru</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Verze EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Datum výroby</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Týden %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Velikost obrazu</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1×%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Úhlopříčka</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Horizontální frekvence</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Vertikální frekvence</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixelový takt</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maximální pixelový takt</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Typ vstupního signálu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Podporované funkce</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Podporované režimy videa</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogový</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitální</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Název adaptéru</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Typ rozhraní</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Rychlost připojení</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP povoleno</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Server DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Server DHCP č. %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adresa č. %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Brána č. %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Místní cesta</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Aktuální počet připojení</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maximální počet připojení</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Neomezeno</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Datum výroby</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Jedinečné ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Návrhová kapacita</translation>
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
        <translation>Kapacita při plném nabití</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Opotřebení</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Aktuální kapacita</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napětí</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Nabíjí se</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritický</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Vybíjí se</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Napájení ze sítě</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Zdroj napájení</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Stav baterie</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Nabití baterie v procentech</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Výdrž baterie při plném nabití</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Zbývající výdrž baterie</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Baterie č. %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Baterie (DC)</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Síť (AC)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Bez baterie</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Ovladač</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Sdílené</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Název sdílené položky</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Počet úloh</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Neznámý proces</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Nečinný proces systému</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Čeká na pokračování</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Čeká na pozastavení</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Spuštěno</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Čeká na spuštění</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Čeká na zastavení</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Zakázáno</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Při zavádění</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systémem</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Nejhorší</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Práh</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nezpracovaná hodnota</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Údaje o stavu</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Neznámý atribut</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Vždy vyhověl</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Hodnota je normální</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Upozornění. Hodnota před selháním</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Upozornění. Hodnota není normální</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Rezervní kapacita je pod prahem</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Teplota je mimo provozní rozsah</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Spolehlivost je snížena</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Médium je v režimu jen pro čtení</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Zařízení pro zálohování nestálé paměti selhalo</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Oblast trvalé paměti je nespolehlivá</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritické upozornění</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Teplotní čidlo %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Dostupná rezerva</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Práh dostupné rezervy</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Procento využití</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Přečtená data</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Zapsaná data</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Příkazy čtení hostitele</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Příkazy zápisu hostitele</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Doba zaneprázdnění řadiče</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Cykly napájení</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Doba zapnutí</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Nebezpečná vypnutí</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Chyby média</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Položky protokolu chyb</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Doba při varovné teplotě</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Doba při kritické teplotě</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Doména</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Pracovní skupina</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Doba provozu</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Verze hostitele</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Verze klienta</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Verze routeru</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Informace Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Licenční klíč</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Datum instalace</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Poslední uživatel</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operační systém</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Základní deska</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Dodavatel</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pouzdra</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Jádra</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Vlákna</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Nainstalováno</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Paměť</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (volné: %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logické jednotky</translation>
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
        <translation>Popis</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Řetězec adaptéru</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Řetězec BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Typ čipu</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Typ DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Sběrnice %1, zařízení %2, funkce %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Velikost paměti</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Využitá paměť</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Velikost sdílené paměti</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Využitá sdílená paměť</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Frekvence paměti</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Datum ovladače</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Verze ovladače</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Poskytovatel ovladače</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Model ovladače</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Maximální teplota</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Rychlost ventilátoru</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 ot./min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maximální rychlost ventilátoru</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Spotřeba energie</translation>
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
        <translation>Informace o systému</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Správce úloh</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Procesy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID procesu</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Paměť (soukromá pracovní sada)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Paměť (pracovní sada)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Paměť (špičková pracovní sada)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Paměť (změna pracovní sady)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Vlákna</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Cesta k obrazu</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Ukončit úlohu</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Služby</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Typ spouštění</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Název klienta</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Název relace</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Procesy: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Vytížení CPU: %1 %</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Fyzická paměť: %1 %</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Opravdu chcete ukončit proces „%1“?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Opravdu chcete odpojit relaci uživatele „%1“?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Opravdu chcete ukončit relaci uživatele „%1“?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Rychlost aktualizace</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Porušení komunikačního protokolu.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Nesprávné uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Chyba kryptografie (šifrování nebo dešifrování zprávy se nezdařilo).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Zadaný typ relace není pro uživatele povolen.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Verze aplikace, ke které se připojujete, je nižší než minimální podporovaná verze.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Došlo k chybě sítě (např. byl omylem vytažen síťový kabel).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Protějšek připojení odmítl (nebo vypršel časový limit).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Vzdálený hostitel ukončil připojení.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Adresa hostitele nebyla nalezena.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Vypršel časový limit operace soketu.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Zadaná adresa se již používá a byla nastavena jako výhradní.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Zadaná adresa nepatří tomuto hostiteli.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Proxy server vyžaduje ověření nebo jsou přihlašovací údaje nesprávné.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Proxy server odmítl připojení nebo odeslal neplatnou odpověď.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Proxy server se nemohl připojit k cílovému hostiteli.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Došlo k neznámé chybě.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Čas spuštění služby</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Spuštění služby za 7 dní</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Kanál aktualizací</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Server aktualizací</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatické aktualizace</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Povoleny</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Zakázány</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Frekvence kontroly aktualizací</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Poslední kontrola aktualizací</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Výsledek poslední kontroly aktualizací</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Poslední příchozí připojení</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Úspěšná přihlášení za 7 dní</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Úspěšná přihlášení od spuštění služby</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Neúspěšná přihlášení za 7 dní</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Neúspěšná přihlášení od spuštění služby</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Připojení za 7 dní</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Připojení od spuštění služby</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Celkem uživatelů</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Povolení uživatelé</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpečení</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Ochrana nastavení heslem</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Povolena</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Zakázána</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 nebo více</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Jednou denně</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Jednou týdně</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Jednou měsíčně</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Každý %n den</numerusform>
            <numerusform>Každé %n dny</numerusform>
            <numerusform>Každých %n dní</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilní</translation>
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
        <translation>Žádné aktualizace</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Kontrola se nezdařila</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Nepodporovaný balíček</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Stahování se nezdařilo</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Poškozený balíček</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Instalace se nezdařila</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Instalace zahájena</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Instalace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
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
        <translation>Název počítače</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operační systém</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Čas připojení</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Zadejte uživatelské jméno a heslo pro ověření na vzdáleném počítači.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ověření se nezdařilo.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Neplatné uživatelské jméno nebo heslo.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Dvoufázové ověření</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Zadejte šestimístný kód z ověřovací aplikace.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Předchozí kód nebyl přijat.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Zapnout dvoufázové ověření</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Otevřete ověřovací aplikaci TOTP (Google Authenticator, Microsoft Authenticator nebo jakoukoli kompatibilní alternativu) a přidejte nový účet naskenováním níže uvedeného QR kódu. Pokud skenování QR kódu není k dispozici, zadejte do aplikace místo toho instalační klíč.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Instalační klíč:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Pro potvrzení zadejte šestimístný kód zobrazený aplikací:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Předchozí kód nebyl přijat.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Vytvořit databázi</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Přejmenovat databázi</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Odstranit databázi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potvrzení hesla</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Otevřít databázi</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Databáze je již otevřená.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Hlavní heslo této databáze není nastaveno.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Databáze je otevřená v jiném okně. Chcete-li databázi přejmenovat, zavřete ji.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Zadejte nový název databáze.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Databáze je otevřená v jiném okně. Chcete-li databázi odstranit, zavřete ji.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Databáze „%1“ bude odstraněna se všemi svými záznamy a nastaveními.
Odstranit databázi?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Databázi nelze přesunout do koše. Odstranit ji trvale?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Databázi nelze odstranit.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Databáze č. 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Databázi nelze otevřít.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Neplatné hlavní heslo.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Databázi nelze odemknout.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Hesla se neshodují.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Databázi nelze vytvořit.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Databázi nelze přejmenovat.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Zadejte hlavní heslo pro odemknutí databáze.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Hlavní heslo této databáze je uloženo v tomto počítači.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Zadejte název a hlavní heslo nové databáze.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Nepojmenovaná databáze</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (otevřená)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu je %n znak.</numerusform>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu jsou %n znaky.</numerusform>
            <numerusform>Název je příliš dlouhý. Maximální délka názvu je %n znaků.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Databáze s tímto názvem již existuje.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Kontrola aktualizací</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuální verze:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Dostupná verze:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Popis aktualizace:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Probíhá stahování aktualizace...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Aktualizovat nyní!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Přijímání informací...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Nainstalujte aktualizaci sami: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Bude stažena aktualizace. Po dokončení stahování se aplikace automaticky zavře.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Všechny připojené relace budou ukončeny. Dokud nebude aktualizace dokončena, nelze navázat připojení.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Všechna neuložená data budou ztracena.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Pokračovat?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nejsou k dispozici žádné aktualizace.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Chyba při získávání informací o aktualizaci.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Při stahování aktualizace došlo k chybě: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Stažený soubor je poškozený.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Při instalaci aktualizace došlo k chybě.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Instalace aktualizace. Čekejte prosím.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Stahování aktualizace</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Server aktualizací</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Server aktualizací:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Veřejný klíč:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Pokud není zadán server aktualizací, použije se výchozí. Pokud není zadán veřejný klíč, použije se vestavěný.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Byla zadána neplatná adresa serveru aktualizací.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Zadejte adresu serveru aktualizací.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Byl zadán neplatný veřejný klíč.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Server aktualizací se nepodařilo uložit.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;žádný uživatel&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Dotaz na připojení</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Stínování</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Nečinné</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Naslouchání</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetováno</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Mimo provoz</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inicializace</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manažer</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Povoleno</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Typy relací</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Adresář pro záznam nelze vytvořit.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Soubor pro záznam nelze vytvořit.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Při zápisu záznamu došlo k chybě.</translation>
    </message>
</context>
</TS>
