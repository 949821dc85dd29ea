<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Utvecklarna av Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Tjänstinformation</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Donera!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client är fri programvara som ges ut under GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>En kopia av licensen finns här:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>En översättning av GNU GPL-licensen finns också här:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Länkar</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Webbplats:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub-sida:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Utvecklare</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Översättare</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Komponenter från tredje part</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafik och bilder</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Ikoner av %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>utvecklarna av Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Sökväg: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Loggkatalog: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Loggfil: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Bygginformation</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-gren: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Kompilering</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Kompileringsdatum: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Kompileringstid: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Upptäckta problem</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Inga problem upptäcktes</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versionsinformation</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Sessionstyp</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Klientadress</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Klientdator</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Klientversion</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>Klientens operativsystem</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Värd-ID</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Värddator</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Värdadress</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>En felaktig sökväg till mappen angavs.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Hemmapp</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Hämtade filer</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Intern lagring</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-kort</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Optisk enhet</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Flyttbar enhet</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Fast enhet</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Nätverksenhet</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM-enhet</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Mappen Skrivbord</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Rotkatalog</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Mappen Hämtade filer</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Mappen Bilder</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Mappen Dokument</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Mappen Kamera</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Okänd enhet</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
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
            <numerusform>Lösenordet får inte vara kortare än %n tecken.</numerusform>
            <numerusform>Lösenordet får inte vara kortare än %n tecken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Lösenordet du angav uppfyller inte säkerhetskraven!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Lösenordet måste innehålla gemener, versaler och siffror och får inte vara kortare än %n tecken.</numerusform>
            <numerusform>Lösenordet måste innehålla gemener, versaler och siffror och får inte vara kortare än %n tecken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vill du ange ett annat lösenord?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Auktorisering</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Ange användarnamn och lösenord</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Anslutning med engångslösenord</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Använd sparade inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Inloggningsuppgifter:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Spara inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Lösenordet får inte vara tomt.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Användarnamnet får inte vara tomt.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Fyrel-chatt</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Skicka meddelande</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Spara chatt...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Rensa chatt</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Användaren %1 har anslutit till chatten (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Användaren %1 har lämnat chatten (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 skriver...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Användaren %1 är inte inloggad (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Användaren %1 är inloggad (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Det finns inga anslutna användare (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Meddelandet är för långt. Meddelandet får vara högst %n tecken långt.</numerusform>
            <numerusform>Meddelandet är för långt. Meddelandet får vara högst %n tecken långt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-filer (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Det gick inte att öppna filen för skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Det går inte att skriva filen.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Det går inte att skapa en säkerhetskopia i katalogen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Det går inte att skapa en säkerhetskopia. Vissa poster i databasen är skadade. Åtgärda eller ta bort dem.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Det går inte att skapa en säkerhetskopia.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Det går inte att flytta adressboken till det nya formatet. Den gamla adressboken ändras inte, och ett nytt försök görs vid nästa start. Detaljerna finns i loggen.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Visa dialogrutan för val av databas.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Det går inte att öppna skärmen. Fyrel Client behöver en grafisk skrivbordssession.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Datornamn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Anslutningstid</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Den angivna routern är inte tillgänglig.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Routerns data är skadade. Redigera routern och ange dem igen.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Den angivna routern är offline.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Begär anslutning till värden...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Anslutningserbjudande mottaget.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Fel vid begäran om anslutning via routern.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessionen har startats.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Ansluter till värden %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Ansluter till värden %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Värden är inte tillgänglig ännu. Väntar på att ansluta igen...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Värdens version är nyare än klientens version (%1 &gt; %2). Uppdatera programmet.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Tidsgränsen överskreds i väntan på återanslutning till värden.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Namnet får inte vara tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>För långt namn. Namnet får vara högst %n tecken långt.</numerusform>
            <numerusform>För långt namn. Namnet får vara högst %n tecken långt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Ogiltigt användarnamn.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Användarnamnet får inte vara tomt och får bara innehålla bokstäver, siffror och tecknen &quot;_&quot;, &quot;-&quot;, &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Lösenordet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Ange användarnamnet, till exempel %1. På en dator i en domän är detta ett domänkonto.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>För ett konto i en annan domän lägger du till domänen, till exempel %1 eller %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>För ett lokalt konto på en dator i en domän lägger du till %1 före namnet, till exempel %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-inloggningsuppgifter</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>OS-inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Lägg till inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Redigera inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Det går inte att lägga till inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Det går inte att ändra inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Det gick inte att läsa inloggningsuppgifterna.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Inloggningsuppgifterna är skadade. Ange dem igen.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Exportera inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Välj de inloggningsuppgifter som ska exporteras och ange ett lösenord. Filen krypteras, och samma lösenord krävs för att importera den.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Det gick inte att läsa inloggningsuppgifterna.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-inloggningsuppgifter (*.fyrel-credentials);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Exporten slutfördes.
Exporterade inloggningsuppgifter: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Det går inte att skriva filen.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Det gick inte att exportera inloggningsuppgifterna.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Läser inloggningsuppgifterna...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Skriver filen med inloggningsuppgifter...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Importera inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Välj en fil, ange lösenordet som den exporterades med och öppna den. De markerade inloggningsuppgifterna importeras och de som redan finns ersätts.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Det går inte att läsa filen.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Filen är inte en giltig fil med inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Filformatets version stöds inte.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Det går inte att dekryptera filen med det angivna lösenordet.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Det gick inte att importera inloggningsuppgifterna.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-inloggningsuppgifter (*.fyrel-credentials);;Alla filer (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Finns</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Det går inte att skriva inloggningsuppgifterna &quot;%1&quot;. Importen avbröts.
Tillagda inloggningsuppgifter: %2
Ersatta inloggningsuppgifter: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importen slutfördes.
Tillagda inloggningsuppgifter: %1
Ersatta inloggningsuppgifter: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Läser filen med inloggningsuppgifter...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Importerar inloggningsuppgifterna...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Importerar inloggningsuppgifterna: %1 av %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importen avbröts.
Tillagda inloggningsuppgifter: %1
Ersatta inloggningsuppgifter: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>OS-inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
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
        <translation>Inte vald</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Nuvarande lösenord:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekräfta lösenord:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nytt lösenord:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Ange det nuvarande lösenordet.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Lösenordet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Lösenorden matchar inte.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Exportera inloggningsuppgifter...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Importera inloggningsuppgifter...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Lägg till inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Redigera inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Ta bort inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Är du säker på att du vill ta bort inloggningsuppgifterna &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Det går inte att ta bort inloggningsuppgifterna.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Det gick inte att läsa data. Listan kan vara inaktuell.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Lås verktygsfältet</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Automatisk storlek</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Automatisk fönsterstorlek</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Växla till helskärmsläge eller tillbaka</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Automatisk rullning</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Skicka tangentkombinationer</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Skicka Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Avancerad meny</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Spara skärmbild...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Strömhantering</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logga ut användare</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Stäng session</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Anpassa fönster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimera fönster</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Starta om (felsäkert läge)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Starta om i felsäkert läge</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Klistra in urklipp som tangenttryckningar</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Starta inspelning</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Aktivitetshanteraren</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Tangentkombinationer</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Skicka tangentkombination</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Byt session</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Val av upplösning</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Är du säker på att du vill stänga av fjärrdatorn?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Är du säker på att du vill starta om fjärrdatorn?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Är du säker på att du vill starta om fjärrdatorn i felsäkert läge?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Är du säker på att du vill avsluta användarsessionen på fjärrdatorn?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Är du säker på att du vill låsa användarsessionen på fjärrdatorn?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Är du säker på att du vill köra &quot;%1&quot; på fjärrdatorn?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Vänta på värd</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Session %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Session %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Sessionen pausades av en fjärranvändare</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Sessionen är tillfälligt otillgänglig</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Sessionen är permanent otillgänglig</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Väntar på att fjärranvändaren bekräftar skärminspelning</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Fjärrenhetens skärm är låst</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Fel vid mottagning av videoström: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Ogiltigt användarnamn eller lösenord.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Lösenordet har gått ut.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Kontot är utelåst.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Kontot är inaktiverat.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG-bild (*.png);;BMP-bild (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Det gick inte att spara bilden</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Det går inte att köra skriptet på fjärrdatorn.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Ett annat skript körs på fjärrdatorn. Vänta tills det är klart och försök igen.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorera ändringar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt åtgärd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nej till alla</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Slutfördes</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Ingen inloggad användare</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Ogiltig begäran</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Ogiltigt katalog- eller filnamn</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Sökvägen hittades inte</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Sökvägen finns redan</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Inga enheter hittades</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Det gick inte att öppna filen för läsning</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Det gick inte att skapa eller ersätta filen</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Det gick inte att skriva till filen</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Det gick inte att läsa filen</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Enheten är inte redo</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Okänd felkod</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>En sökväg i de valda mapparna är längre än %L1 tecken.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>De valda mapparna innehåller fler än %L1 filer och mappar.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Namnen i de valda mapparna är sammanlagt längre än %L1 tecken.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ändrad</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Namnet får inte innehålla tecknen %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Gå till överordnad mapp (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Uppdatera (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Skapa en ny mapp</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Ta bort markerade objekt (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Skicka markerade objekt (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Det gick inte att hämta listan över enheter: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Det gick inte att hämta listan över filer: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Det gick inte att skapa katalogen: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Det gick inte att byta namn på objektet: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 objekt markerade</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Skicka	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Ta bort	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>Skapa &amp;mapp</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Mappnamnet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Namnet innehåller ogiltiga tecken.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Är du säker på att du vill ta bort de markerade objekten?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Borttagning av filer</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Aktuell uppgift:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Skapar en lista över filer som ska tas bort...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Tar bort:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Avbryt borttagningen av filer.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Tar bort objekt.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Ett fel uppstod när listan över filer hämtades: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Det gick inte att ta bort &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Hoppa över alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt åtgärd</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Aktuell uppgift:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Skapar en lista över filer som ska kopieras...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Avbryt överföringen av filer.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Kopierar objekt.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Hoppa över alla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Ersätt alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt åtgärd</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Ett fel uppstod när filkön för kopiering skapades</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Det gick inte att skapa katalogen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Det gick inte att skapa filen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Det gick inte att öppna filen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Det gick inte att skriva filen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme på disken för &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Det gick inte att läsa filen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Okänd feltyp vid kopiering av filer</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Lokal dator</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Fjärrdator</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Sessionsfel: %1</translation>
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
        <translation>Kbit/s</translation>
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
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Routerns data är skadade. Redigera routern och ange dem igen.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Värden nås via en router, men ingen router har angetts. Lägg till en router eller ange värdens adress i stället för dess ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Det gick inte att läsa routern.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Routern är avstängd. Slå på den i routerinställningarna för att ansluta till den här värden.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Värden har en felaktig adress.</translation>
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
        <translation>Värd-ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Datornamn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Utrymme</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Senaste anslutning</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Senast ändrad</translation>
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
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Värden har inte rapporterat någon telemetri ännu.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Värdens telemetri kunde inte läsas.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Värdens telemetri har ett nyare format. Uppdatera klienten för att visa den.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Namnet får inte vara tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>För långt namn. Namnet får vara högst %n tecken långt.</numerusform>
            <numerusform>För långt namn. Namnet får vara högst %n tecken långt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>För lång kommentar. Kommentaren får vara högst %n tecken lång.</numerusform>
            <numerusform>För lång kommentar. Kommentaren får vara högst %n tecken lång.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>En ogiltig värdadress angavs.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Användarnamnet får inte vara tomt och får bara innehålla bokstäver, siffror och tecknen &quot;_&quot;, &quot;-&quot;, &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Ange både användarnamn och lösenord, eller lämna båda tomma.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Överordnad grupp:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Lägg till grupp</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Redigera grupp</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Det gick inte att läsa gruppen.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Det gick inte att läsa listan över grupper.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalt</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Det finns redan en grupp med det här namnet i den valda överordnade gruppen.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Det går inte att lägga till gruppen</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Det går inte att ändra gruppen</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Det gick inte att läsa data. Listan kan vara inaktuell.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupp:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Adress / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Värdnamn, IP-adress eller ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Använd sparade inloggningsuppgifter</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Inloggningsuppgifter:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Lägg till värd</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Redigera värd</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Det gick inte att läsa listan över inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Det gick inte att läsa listan över profiler.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Det gick inte att läsa data från den lokala databasen.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Det finns redan en värd med det här namnet i den valda gruppen.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Det går inte att lägga till värden</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Det går inte att ändra värden</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Det gick inte att läsa listan över grupper.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalt</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Det gick inte att hämta värdinformation från den lokala databasen.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Värdens data är skadade. Ange dem igen.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adress / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Senaste anslutning</translation>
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
        <translation>Överhoppad</translation>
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
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Sessionstyp</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Snabbanslutning...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Inloggningsuppgifter...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profiler...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-anslutning</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Byt databas...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Alltid överst</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Sökfält</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Stora ikoner</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Öppna sessioner i flikar</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Onlinehjälp...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Hantering</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Är du säker på att du vill stänga programmet?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Stäng alla sessioner för att byta databas.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Stäng alla dialogrutor för att byta databas.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Stäng alla sessioner för att låsa programmet.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Stäng alla dialogrutor för att låsa programmet.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Inställningarna har osparade ändringar. Låsa programmet utan att spara?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Inställningarna har osparade ändringar. Byta databas utan att spara?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Inställningarna har osparade ändringar. Stänga programmet utan att spara?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>MCP-anslutningen används redan av ett annat fönster i programmet.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Det går inte att slå på MCP-anslutningen.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Okänt program</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP-anslutning. Ansluten: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - AI är ansluten</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Det går inte att öppna en webbläsare. Onlinehjälpen finns på:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Lägg till grupp</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Ta bort grupp</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Redigera grupp</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Rensa händelser</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Lägg till värd</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Ta bort värd</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Redigera värd</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Kopiera värd</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Lägg till utrymme</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Redigera utrymme</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Ta bort utrymme</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Lägg till användare</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Redigera användare</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Ta bort användare</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Godkänn</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Spara...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Skapa säkerhetskopia...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Återställ från säkerhetskopia...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Uppdatera status automatiskt</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Ta bort värdar</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel-säkerhetskopia (*.fyrel-backup);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Exporten slutfördes.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Routern exporterades</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Exporterade routervärdar: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Exporterade lokala grupper: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Exporterade lokala värdar: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Exporterade inloggningsuppgifter: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Exporterade profiler: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importen slutfördes.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Routern importerades</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Importerade routervärdar: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Importerade lokala grupper: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Importerade lokala värdar: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Importerade inloggningsuppgifter: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Importerade profiler: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Det går inte att skriva filen.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Vissa poster i databasen är skadade. Åtgärda eller ta bort dem och försök igen.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Det gick inte att skapa säkerhetskopian.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Det går inte att läsa filen.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Filen är inte en giltig säkerhetskopia.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Filformatets version stöds inte.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Det går inte att dekryptera filen med det angivna lösenordet.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Säkerhetskopian innehåller inga data, så ingenting ändrades.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Det gick inte att återställa från säkerhetskopian.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Allt som lagras nu tas bort och ersätts med innehållet i säkerhetskopian. Synkroniserade data på routern och på de andra enheterna för kontot som sparats i säkerhetskopian ersätts också. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Allt som lagras nu tas bort och ersätts med innehållet i säkerhetskopian. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Databasen är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Skapa säkerhetskopia</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Återställ från säkerhetskopia</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Säkerhetskopian skapades i en annan installation. Ange huvudlösenordet som användes där.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Värdens data är skadade. Redigera värden och ange dem igen.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Det gick inte att hämta värdinformation från den lokala databasen.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(kopia)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Det gick inte att lägga till värden i den lokala databasen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Är du säker på att du vill ta bort värden &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Är du säker på att du vill ta bort %Ln värd?</numerusform>
            <numerusform>Är du säker på att du vill ta bort %Ln värdar?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Det går inte att ta bort värden</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Det gick inte att ta bort %n av de valda värdarna.</numerusform>
            <numerusform>Det gick inte att ta bort %n av de valda värdarna.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Är du säker på att du vill ta bort utrymmet &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Det gick inte att ta bort utrymmet.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Är du säker på att du vill ta bort gruppen &quot;%1&quot;? Värdar som tilldelats den här gruppen eller dess undergrupper flyttas till utrymmets rot.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Det gick inte att ta bort gruppen.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Sessionstypen &quot;%1&quot; är inte tillgänglig för Snabbsupport.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Avbryter...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Kontrollerar säkerhetskopian: %1 av %2 poster</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Läser adressboken...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Läser adressboken: %1 av %2 poster</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Läser filen...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Skriver adressboken...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Skriver filen...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Tog bort %1 av %2 värdar...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Borttagningen avbröts.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln av de valda värdarna togs bort.</numerusform>
            <numerusform>%Ln av de valda värdarna togs bort.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorera ändringar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt åtgärd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nej till alla</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Det gick inte att ansluta till reläservern</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Värd-ID</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Värdadress</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Klientadress</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Överfört</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varaktighet</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Systemets inaktivitetsprocess</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Okänd process</translation>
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
        <translation>Skrivbordsfunktioner</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Aktivera ljud</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Aktivera urklipp</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Visa fjärrpekarens form</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Visa fjärrpekarens position</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Inaktivera skrivbordseffekter</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Inaktivera skrivbordsbakgrund</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Lås datorn vid frånkoppling</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Blockera fjärrinmatning</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Skicka tangentkombinationer</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Skrivbordsskärm</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Önskad upplösning:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Skala bilden till fönsterstorleken på värdsidan</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Skrivbordsinspelning</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Starta inspelning av sessioner automatiskt vid anslutning</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Sökväg för inspelningar:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP-anslutningar</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Tillåt direkta anslutningar</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Tillåt UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Tillåt protokollet PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Tillåt protokollet NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Tillåt protokollet UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Lägg till profil...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Byt namn på profil...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Ta bort profil</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Namnet får inte vara tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>För långt namn. Namnet får vara högst %n tecken långt.</numerusform>
            <numerusform>För långt namn. Namnet får vara högst %n tecken långt.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Det finns redan en profil med det här namnet.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Lägg till profil</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Det går inte att lägga till profilen.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Det gick inte att läsa profilen.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Byt namn på profil</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Det går inte att byta namn på profilen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Är du säker på att du vill ta bort profilen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Det går inte att ta bort profilen.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Välj sökväg</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Det gick inte att läsa listan över profiler.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Det går inte att spara profilen.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Profilen är skadad. Åtgärda eller ta bort den.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Avbryter...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Slutför innan programmet avslutas...</translation>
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
        <translation>Snabbanslutning</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Värdnamn, IP-adress eller ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>En ogiltig värdadress angavs.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Anslutningstid</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Poolstorlek</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Datornamn</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Routern %1 utförde inte tvåfaktorsautentisering. Det går inte att logga in.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Inloggad som en annan användare. Datasynkroniseringen har stängts av.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Klientens adress eller datornamn</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>Värdens ID, datornamn eller adress</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Återställ filter</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Objekt per sida:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Alla sessionstyper</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n post</numerusform>
            <numerusform>%n poster</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Det gick inte att öppna filen för skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Det går inte att skriva filen.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Objekt per sida:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n klient</numerusform>
            <numerusform>%n klienter</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Är du säker på att du vill koppla från klienten &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Är du säker på att du vill koppla från %n klient?</numerusform>
            <numerusform>Är du säker på att du vill koppla från %n klienter?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Det gick inte att koppla från %n av de valda klienterna.</numerusform>
            <numerusform>Det gick inte att koppla från %n av de valda klienterna.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Det gick inte att öppna filen för skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Det går inte att skriva filen.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Händelsehistoriken har rensats.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Datasynkroniseringen återställs efter anslutning till routern %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Ansluter till routern %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>För många misslyckade försök. Routern %1 tar emot koder igen om cirka %2 min.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Koden accepterades inte av routern %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Routern %1 väntar på en tvåfaktorskod.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Anslutningen till routern %1 har upprättats.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Versionen av routern %1 är nyare än klientens version (%2 &gt; %3). Uppdatera klienten.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Nätverksfel: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Frånkopplad från routern %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Datasynkroniseringen är på.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Synkroniseringsnyckeln kan inte öppnas med kontots lösenord. Logga in med det nuvarande lösenordet på en enhet som redan är synkroniserad.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Synkroniseringsfel: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Routern returnerade ett ogiltigt svar på synkroniseringen.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Synkroniseringen stoppades på grund av ett fel på den här enheten.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Det går inte att spara användaren för routern %1. Datasynkroniseringen fungerar inte i den här anslutningen.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Routern avvisade begäran.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Okänt internt fel.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Ogiltigt post-ID.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Ogiltiga data skickades.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Det finns redan en post med det angivna namnet.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Posten hittades inte. Listan kan vara inaktuell.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Data har ändrats på routern. Uppdatera listan och försök igen.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Anslutningen till routern förlorades.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Värden med det angivna ID:t är inte online.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Det finns inga tillgängliga reläer eller så är nyckelpoolen tom.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>För många anslutningsbegäranden. Försök igen senare.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Gränsen för antalet poster har nåtts.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Okänd feltyp.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Överordnad grupp:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Lägg till grupp</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Redigera grupp</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Det gick inte att hämta listan över grupper.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Gruppnamnet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Okänt internt fel.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Objekt per sida:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n värd</numerusform>
            <numerusform>%n värdar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Värdegenskaper</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Visningsnamn:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Utrymme:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupp:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Använd sparade inloggningsuppgifter</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Inloggningsuppgifter:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Det gick inte att läsa listan över profiler.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Det gick inte att läsa listan över inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Det gick inte att läsa värdens inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Värdens inloggningsuppgifter är skadade. Ange dem igen.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Det gick inte att hämta listan över utrymmen.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Inte tilldelad</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Det gick inte att hämta listan över grupper.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Ange både användarnamn och lösenord, eller lämna båda tomma.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Det gick inte att spara inloggningsuppgifterna.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Det gick inte att spara profilen.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>Värd-ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Återställ filter</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Objekt per sida:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Alla utrymmen</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Inte i något utrymme</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n värd</numerusform>
            <numerusform>%n värdar</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Är du säker på att du vill koppla från värden &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Är du säker på att du vill koppla från %n värd?</numerusform>
            <numerusform>Är du säker på att du vill koppla från %n värdar?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Det gick inte att koppla från %n av de valda värdarna.</numerusform>
            <numerusform>Det gick inte att koppla från %n av de valda värdarna.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n värd tas bort.</numerusform>
            <numerusform>%n värdar tas bort.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Om en värd tas bort raderas hela dess konfiguration för anslutning till routern, och programmet avinstalleras på värden. Åtgärden kan inte ångras. Är du säker på att du vill göra detta?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Det gick inte att ta bort %n av de valda värdarna.</numerusform>
            <numerusform>Det gick inte att ta bort %n av de valda värdarna.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Det gick inte att söka efter uppdateringar på %n av de valda värdarna.</numerusform>
            <numerusform>Det gick inte att söka efter uppdateringar på %n av de valda värdarna.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Det gick inte att öppna filen för skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Det går inte att skriva filen.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Routern skickade %1 rader för en sida med %2; bara de första %2 visas.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Är du säker på att du vill koppla från peer &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Är du säker på att du vill koppla från reläet &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Är du säker på att du vill koppla från %n relä?</numerusform>
            <numerusform>Är du säker på att du vill koppla från %n reläer?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Det gick inte att koppla från %n av de valda reläerna.</numerusform>
            <numerusform>Det gick inte att koppla från %n av de valda reläerna.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Det gick inte att öppna filen för skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Det går inte att skriva filen.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Routern accepterade det nya lösenordet, men posten uppdaterades inte.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Routern bekräftade inte ändringen. Det lagrade lösenordet är oförändrat; om routern tillämpade ändringen loggar du in med det nya.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Routern väntar på en tvåfaktorskod.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Ange kod</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Händelse</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Tvåfaktorsautentiseringen är blockerad efter för många misslyckade försök.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Tvåfaktorsautentisering måste konfigureras för den här routern.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Konfigurera</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Objekt per sida:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Om en värd godkänns får den permanent åtkomst till routern. Är du säker på att du vill godkänna värden &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Om värdar godkänns får de permanent åtkomst till routern. Är du säker på att du vill godkänna %n värd?</numerusform>
            <numerusform>Om värdar godkänns får de permanent åtkomst till routern. Är du säker på att du vill godkänna %n värdar?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Det gick inte att godkänna värden.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Det gick inte att godkänna %n av de valda värdarna.</numerusform>
            <numerusform>Det gick inte att godkänna %n av de valda värdarna.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Användaregenskaper</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Lösenord (upprepa):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Åtkomstnivå:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Inaktivera användarkonto</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Återställ tvåfaktorsautentisering</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioner</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Inloggad</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Senaste aktivitet</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Logga ut alla</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administratör</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Ansvarig</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Det gick inte att hämta listan över användare.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Användaren togs bort från en annan konsol.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Dubbelklicka för att ändra</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Routern behåller den lagrade e-postadressen: en adress kan ändras men inte tas bort.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>E-postadressen är ogiltig.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Användarnamnet får inte vara tomt och får bara innehålla bokstäver, siffror och tecknen _, -, ., @. Det får inte bestå av enbart siffror.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Lösenorden du angav matchar inte.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Lösenordet får inte vara längre än %n tecken.</numerusform>
            <numerusform>Lösenordet får inte vara längre än %n tecken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Lösenordet får inte vara kortare än %n tecken.</numerusform>
            <numerusform>Lösenordet får inte vara kortare än %n tecken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Lösenordet du angav uppfyller inte säkerhetskraven!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Lösenordet måste innehålla gemener, versaler och siffror och får inte vara kortare än %n tecken.</numerusform>
            <numerusform>Lösenordet måste innehålla gemener, versaler och siffror och får inte vara kortare än %n tecken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vill du ange ett annat lösenord?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Okänt internt fel när en användare skapades eller ändrades.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Användarnamnet du angav finns redan.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Om tvåfaktorsautentiseringen återställs loggas du ut från alla sessioner och måste registrera dig igen vid nästa inloggning. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Om tvåfaktorsautentiseringen återställs loggas den här användaren ut från alla sessioner och måste registrera sig igen vid nästa inloggning. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Token för din aktuella session.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Detta är token för din aktuella session. Om du återkallar den kopplas du från. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Är du säker på att du vill logga ut den här användaren från den här sessionen?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Är du säker på att du vill logga ut den här användaren från alla sessioner?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Objekt per sida:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Det gick inte att hämta listan över användare.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n användare</numerusform>
            <numerusform>%n användare</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Du kan inte ta bort en inbyggd användare.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Är du säker på att du vill ta bort användaren &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Det gick inte att hämta listan över utrymmen.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Utrymmet togs bort från en annan konsol.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Det gick inte att hämta listan över användare.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Utrymmets namn får inte vara tomt.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Det finns redan ett utrymme med det angivna namnet.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Utrymmet ändrades från en annan konsol. Listorna uppdateras - kontrollera ändringarna och spara igen.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Är du säker på att du vill ta bort värden från utrymmet?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Utrymmesegenskaper</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Åtkomst</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Tillgängliga användare</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Ge åtkomst till den valda användaren</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Återkalla åtkomst för den valda användaren</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Användare med åtkomst</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Värdar</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Ej tilldelade värdar</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Flytta den valda värden till utrymmet</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Ta bort den valda värden från utrymmet</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Värdar i utrymmet</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Skriptet körs...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Skriptet är klart.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adress / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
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
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln resultat</numerusform>
            <numerusform>%Ln resultat</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Söker…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>fler än %L1 resultat</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Bildskärm %1 (primär)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Bildskärm %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Hela skrivbordet</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Väntar på att fortsätta</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Väntar på att pausa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Väntar på att starta</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Väntar på att stoppa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Start vid behov</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Start vid systemstart</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systemstart</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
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
        <translation>Inställningarna har osparade ändringar. Installera uppdateringen utan att spara?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Visningsnamn vid anslutning:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Ange ett namn eller lämna fältet tomt</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Be om bekräftelse när programmet stängs</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Routerns data är skadade. Ange dem igen.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Värdnamn eller IP-adress</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Åtkomstnivå:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Synkronisera data</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Återställ synkronisering...</translation>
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
        <translation>Säkerhetskopiering</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Skapa säkerhetskopior när programmet startar</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Behåll säkerhetskopior i:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Lås efter inaktivitet:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Lås upp automatiskt vid start</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Byt huvudlösenord...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Spara inställningar</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-anslutning</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Tillåt användning av MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Lägg till det här kommandot i AI-programmets MCP-servrar:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Tillåtna sessionstyper</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Bekräfta åtgärder automatiskt</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Tillåt inloggning med sparade inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Sök efter uppdateringar vid start</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Uppdateringskanal:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Uppdateringsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Offentlig nyckel:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Byt uppdateringsserver...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Inställningarna har osparade ändringar. Stänga fliken utan att spara?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 vecka</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 veckor</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 månad</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 månader</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 år</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administratör</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Ansvarig</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Lås inte</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuter</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuter</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuter</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 timme</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Välj sökväg</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Det gick inte att spara inställningarna.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Det nya språket tillämpas när programmet har startats om.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Det gick inte att läsa routern.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>En ogiltig routeradress angavs.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Användarnamnet får inte vara tomt och får bara innehålla bokstäver, siffror och tecknen _, -, . (punkt).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Lösenordet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Det gick inte att spara routern.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Den här enhetens synkroniserade data skickas till lagringen för kontot &quot;%1&quot;. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Synkroniserade data på routern och på kontots andra enheter ersätts med data från den här enheten. Återställa synkroniseringen?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Det gick inte att återställa synkroniseringen.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Lås upp automatiskt</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Ange huvudlösenordet för att låsa upp programmet automatiskt vid start.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Ogiltigt huvudlösenord.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Det går inte att låsa upp databasen.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Det går inte att slå på automatisk upplåsning.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Byt huvudlösenord</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Ange ditt nuvarande lösenord och välj ett nytt.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Ogiltigt nuvarande lösenord.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Vissa poster i databasen är skadade. Åtgärda eller ta bort dem och försök igen.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Det går inte att byta lösenordet.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Inställningarna tillämpas när programmet har startats om.</translation>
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
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>Det går inte att läsa proxyinställningarna.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>En ogiltig proxyadress angavs.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Lokalt</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Det gick inte att läsa data. Listan kan vara inaktuell.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Lösenordet får inte vara kortare än %n tecken.</numerusform>
            <numerusform>Lösenordet får inte vara kortare än %n tecken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Lösenordet får inte vara längre än %n tecken.</numerusform>
            <numerusform>Lösenordet får inte vara längre än %n tecken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Lösenordet du angav uppfyller inte säkerhetskraven!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Lösenordet måste innehålla gemener, versaler och siffror och får inte vara kortare än %n tecken.</numerusform>
            <numerusform>Lösenordet måste innehålla gemener, versaler och siffror och får inte vara kortare än %n tecken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vill du ange ett annat lösenord?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Är du säker på att du vill ta bort gruppen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Det går inte att ta bort gruppen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Byter lösenord. Väntar på att sessionen loggar in igen...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Det gick inte att flytta gruppen.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Det finns redan en grupp med det här namnet i den valda överordnade gruppen.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Det finns redan en värd med det här namnet i den valda gruppen.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Det gick inte att flytta värden till den valda gruppen.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n av de valda värdarna flyttades inte eftersom det redan finns värdar med samma namn i den valda gruppen.</numerusform>
            <numerusform>%n av de valda värdarna flyttades inte eftersom det redan finns värdar med samma namn i den valda gruppen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Det gick inte att flytta %n av de valda värdarna.</numerusform>
            <numerusform>Det gick inte att flytta %n av de valda värdarna.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Det gick inte att flytta värdarna till den valda gruppen.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Routern skickade %1 utrymmen; bara de första %2 visas.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Routern skickade %1 grupper i utrymmet &quot;%2&quot;; bara de första %3 visas.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Flytta värdar</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Flyttade %1 av %2 värdar...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Flytten avbröts.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln av de valda värdarna flyttades.</numerusform>
            <numerusform>%Ln av de valda värdarna flyttades.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Routerns utrymmen innehåller sammanlagt fler än %1 grupper; grupperna i %2 utrymmen visas inte fullständigt.</translation>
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
        <translation>Åtkomstlogg</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Klienter</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Godkända värdar</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Snabbsupport</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Reläer</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Ej godkända värdar</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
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
        <translation>Värde</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Utgivare</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Sök på Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Processnamn</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Lokal adress</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Lokal port</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Fjärradress</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Fjärrport</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tillstånd</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Drivrutinsleverantör</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Enhets-ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Sök på Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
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
        <translation>Körbar fil</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Första</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Händelsetyp</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Händelse-ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Antal lås</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Mått</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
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
        <translation>Körbar fil</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiera rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiera namn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiera värde</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Spara (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Skriv ut (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Uppdatera (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-fil</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-fil (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Det gick inte att spara filen: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Maskinvara</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Diskenheter</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Grafikkort</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Bildskärmar</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Skrivare</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Energialternativ</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvara</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Drivrutiner</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Tjänster</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processer</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenser</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Nätverkskort</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Vägar</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Anslutningar</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Nätverksresurser</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Öppna filer</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Miljövariabler</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Händelseloggar</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Användargrupper</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Värden skickade en lista med fler än %1 poster; bara de första %1 visas.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Värden skickade listor med fler än %1 poster; bara de första %1 i varje visas.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Värden skickade listor som är längre än den här sidan behåller; bara de första posterna i varje visas.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Värden skickade en text som är längre än %1; bara början visas.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Värden skickade %1 texter som är längre än %2; bara början av varje visas.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Processoregenskaper</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cacheminnen</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Instruktionsuppsättning</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Säkerhetsfunktioner</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Energisparfunktioner</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualiseringsfunktioner</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Övriga funktioner</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Kapslar</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fysiska kärnor</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logiska kärnor</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1-datacache</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1-instruktionscache</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-cache</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativitet</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Helt associativ</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-vägs</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Radstorlek</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Mängder</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Delas av</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 trådar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-egenskaper</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Moderkort</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chassi</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processorer</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cacheminnen</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Portanslutningar</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systemplatser</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Inbyggda enheter</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-strängar</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Konfigurationsalternativ</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Minnesmatriser</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Minnesenheter</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Minnesfel</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Minnesmatrisadresser</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Minnesenhetsadresser</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Spänningsgivare</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Kylenheter</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Temperaturgivare</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Strömgivare</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Systemstart</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-enhet</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Ytterligare processorinformation</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Inventering av fast programvara</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Kort %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Chassi %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Processor %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-cache</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Plats %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Enhet %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Matris %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Post %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Intervall %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Givare %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Post %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Fast programvara %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Leverantör</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Utgivningsdatum</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM-storlek</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revision av fast programvara</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Inventarienummer</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Placering i chassit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Värdkort</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Kräver dotterkort</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Löstagbar</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Utbytbar</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Kan bytas under drift</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Lås finns</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-nummer</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Tillstånd vid start</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Nätaggregatets tillstånd</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Termiskt tillstånd</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Säkerhetsstatus</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Nätsladdar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerat</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familj</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Sockelbeteckning</translation>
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
        <translation>Spänning</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Extern klocka</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maxhastighet</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuell hastighet</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Antal kärnor</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Aktiverade kärnor</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Antal trådar</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Aktiverade trådar</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-bitarskapabel</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Flerkärnig</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Maskinvarutråd</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Körningsskydd</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Förbättrad virtualisering</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Energi-/prestandastyrning</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Installerad storlek</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maximal storlek</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Driftläge</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-typ</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>SRAM-typer som stöds</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Typ av felkorrigering</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativitet</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Sockelmonterad</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Porttyp</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Intern beteckning</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Typ av intern anslutning</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Extern beteckning</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Typ av extern anslutning</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Beteckning</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Databussbredd</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Aktuell användning</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Bussadress</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V tillhandahålls</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V tillhandahålls</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delad</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-signal</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-signal</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurkation</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Typinstans</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Sträng %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Alternativ %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Användning</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Felkorrigering</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximal kapacitet</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Antal enheter</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Typdetalj</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Teknik</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Konfigurerad hastighet</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Total bredd</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bitar</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Databredd</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Minimal spänning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maximal spänning</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Konfigurerad spänning</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version av fast programvara</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Icke-flyktig storlek</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Flyktig storlek</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachestorlek</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logisk storlek</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularitet</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Leverantörssyndrom</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Minnesmatrisadress</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Enhetsadress</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matris</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Startadress</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Slutadress</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partitionsbredd</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Radposition i partition</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Interleave-position</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Interleave-datadjup</translation>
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
        <translation>Nominellt värde</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maximalt värde</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimalt värde</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerans</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Noggrannhet</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Kylenhetsgrupp</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nominell hastighet</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 v/min</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Startstatus</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Sträng</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Refererat handtag</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Refererad förskjutning</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Leverantörs-ID</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Specifikationsversion</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Konfigurerbar av fast programvara</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Konfigurerbar av programvara</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Konfigurerbar av OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Versionsformat</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Lägsta version som stöds</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID-format</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tillstånd</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Avbildningsstorlek</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Uppdateringsbar</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Skrivskyddad</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Komponent %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Associerade komponenter</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-version</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Strukturer</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Strukturernas storlek</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Väntar på att fortsätta</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Väntar på att pausa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Väntar på att starta</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Väntar på att stoppa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Start vid behov</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Start vid systemstart</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systemstart</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revision av fast programvara</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Busstyp</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medietyp</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Halvledare</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Roterande</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Rotationshastighet</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 v/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachestorlek</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Löstagbar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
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
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Lyckad granskning</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Misslyckad granskning</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Värden skickade fler händelser än de %1 som begärdes; bara de första %1 visas.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Ägare</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Produktnyckel</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Licensversion</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Licenstyp</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Okänt fält</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Fullständigt namn</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Hemkatalog</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Lösenordet har gått ut</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Lösenordet upphör aldrig</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Senaste inloggning</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Bildskärmsnamn</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Tillverkarens namn</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Bildskärms-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-version</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Tillverkningsdatum</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Vecka %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Avbildningsstorlek</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Diagonal storlek</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Horisontell frekvens</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Vertikal frekvens</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixelklocka</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maximal pixelklocka</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Typ av insignal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Funktioner som stöds</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Videolägen som stöds</translation>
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
        <translation>Okänd</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Kortets namn</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Gränssnittstyp</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Anslutningshastighet</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP aktiverat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-server</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP-server nr %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adress nr %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway nr %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokal sökväg</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Aktuella användningar</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maximalt antal användningar</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Obegränsat</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Tillverkningsdatum</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Designkapacitet</translation>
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
        <translation>Kapacitet vid full laddning</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Slitage</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Aktuell kapacitet</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spänning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laddar</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisk</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Laddar ur</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Ansluten till elnätet</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tillstånd</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Strömkälla</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Batteristatus</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Batterinivå i procent</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Batteritid vid full laddning</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Återstående batteritid</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batteri nr %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>DC-batteri</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>AC-nät</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Inget batteri</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Drivrutin</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delad</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Resursnamn</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Antal jobb</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Okänd process</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Systemets inaktivitetsprocess</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Väntar på att fortsätta</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Väntar på att pausa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Väntar på att starta</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Väntar på att stoppa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Start vid behov</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Start vid systemstart</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systemstart</translation>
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
        <translation>Värde</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Sämsta</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Tröskel</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Rådata</translation>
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
        <translation>Hälsodata</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Inte tillgängligt</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Okänt attribut</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Alltid godkänd</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Värdet är normalt</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Varning. Värdet tyder på förestående fel</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Varning. Värdet är inte normalt</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Reservkapaciteten är under tröskeln</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Temperaturen är utanför driftintervallet</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Tillförlitligheten är försämrad</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Mediet är i skrivskyddat läge</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Reservenheten för flyktigt minne har fallerat</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Området för beständigt minne är opålitligt</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritisk varning</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Temperaturgivare %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Tillgänglig reserv</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Tröskel för tillgänglig reserv</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Använd procent</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Lästa data</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Skrivna data</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Läskommandon från värden</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Skrivkommandon från värden</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Styrenhetens upptagen tid</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Strömcykler</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Drifttid</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Osäkra avstängningar</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Mediefel</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Poster i felloggen</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tid vid varningstemperatur</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tid vid kritisk temperatur</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domän</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Arbetsgrupp</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Drifttid</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Värdversion</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Klientversion</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Routerversion</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Fyrel-information</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Licensnyckel</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Installationsdatum</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Senaste användare</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Moderkort</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Leverantör</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Kapslar</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kärnor</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Trådar</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerat</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 ledigt)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logiska enheter</translation>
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
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Kortsträng</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-sträng</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Kretstyp</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC-typ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Buss %1, enhet %2, funktion %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Minnesstorlek</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Använt minne</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Storlek på delat minne</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Använt delat minne</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Minnesfrekvens</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Drivrutinsdatum</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Drivrutinsversion</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Drivrutinsleverantör</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Drivrutinsmodell</translation>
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
        <translation>Maximal temperatur</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Fläkthastighet</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 v/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maximal fläkthastighet</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Strömförbrukning</translation>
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
        <translation>Systeminformation</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Aktivitetshanteraren</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Process-ID</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Minne (privat arbetsminne)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Minne (arbetsminne)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Minne (högsta arbetsminne)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Minne (ändring i arbetsminne)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Trådar</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Avbildningssökväg</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Avsluta aktivitet</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Tjänster</translation>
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
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Klientnamn</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Sessionsnamn</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logga ut användare</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Processer: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU-belastning: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Fysiskt minne: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Vill du verkligen avsluta processen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Vill du verkligen koppla från sessionen för användaren &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Vill du verkligen avsluta sessionen för användaren &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Uppdateringshastighet</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Brott mot kommunikationsprotokollet.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Fel användarnamn eller lösenord.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Kryptografiskt fel (kryptering eller dekryptering av meddelandet misslyckades).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Den angivna sessionstypen är inte tillåten för användaren.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Versionen av programmet du ansluter till är äldre än den lägsta version som stöds.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Ett nätverksfel uppstod (t.ex. nätverkskabeln drogs ur av misstag).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Anslutningen nekades av motparten (eller tidsgränsen överskreds).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Fjärrvärden stängde anslutningen.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Värdadressen hittades inte.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Tidsgränsen för socketåtgärden överskreds.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Den angivna adressen används redan och har angetts som exklusiv.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Den angivna adressen tillhör inte värden.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Proxyservern kräver autentisering eller så är inloggningsuppgifterna felaktiga.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Proxyservern nekade anslutningen eller skickade ett ogiltigt svar.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Proxyservern kunde inte ansluta till målvärden.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ett okänt fel uppstod.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Tjänstens starttid</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Tjänststarter senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Uppdateringskanal</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Uppdateringsserver</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatiska uppdateringar</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Frekvens för uppdateringskontroll</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Senaste uppdateringskontroll</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Resultat av senaste uppdateringskontroll</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Anslutningar</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Senaste inkommande anslutning</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Lyckade inloggningar senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Lyckade inloggningar sedan tjänsten startade</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Misslyckade inloggningar senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Misslyckade inloggningar sedan tjänsten startade</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Anslutningar senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Anslutningar sedan tjänsten startade</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Totalt antal användare</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Aktiverade användare</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Lösenordsskydd för inställningar</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Aktiverat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Inaktiverat</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 eller fler</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>En gång om dagen</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>En gång i veckan</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>En gång i månaden</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Med %n dags intervall</numerusform>
            <numerusform>Med %n dagars intervall</numerusform>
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
        <translation>Alfa</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>Inga uppdateringar</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Kontrollen misslyckades</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Paketet stöds inte</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Hämtningen misslyckades</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Skadat paket</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installationen misslyckades</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Installationen har startat</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Installationen lyckades</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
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
        <translation>Datornamn</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Anslutningstid</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Ange ditt användarnamn och lösenord för att autentisera dig på fjärrdatorn.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Autentiseringen misslyckades.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Ogiltigt användarnamn eller lösenord.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Tvåfaktorsautentisering</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Ange den 6-siffriga koden från din autentiseringsapp.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Den föregående koden accepterades inte.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Aktivera tvåfaktorsautentisering</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Öppna en TOTP-autentiseringsapp (Google Authenticator, Microsoft Authenticator eller något kompatibelt alternativ) och lägg till ett nytt konto genom att skanna QR-koden nedan. Om QR-skanning inte är möjlig skriver du i stället in konfigurationsnyckeln i appen.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Konfigurationsnyckel:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Bekräfta genom att ange den 6-siffriga koden som appen visar:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Den föregående koden accepterades inte.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Skapa databas</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Byt namn på databas</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Ta bort databas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Öppna databas</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Databasen är redan öppen.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Huvudlösenordet för den här databasen har inte angetts.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Databasen är öppen i ett annat fönster. Stäng det för att byta namn på databasen.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Ange databasens nya namn.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Databasen är öppen i ett annat fönster. Stäng det för att ta bort databasen.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Databasen &quot;%1&quot; tas bort med alla sina poster och inställningar.
Ta bort databasen?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Det går inte att flytta databasen till papperskorgen. Ta bort den permanent?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Det går inte att ta bort databasen.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Databas nr 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Det går inte att öppna databasen.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Ogiltigt huvudlösenord.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Det går inte att låsa upp databasen.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Lösenorden matchar inte.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Det går inte att skapa databasen.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Det går inte att byta namn på databasen.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Ange huvudlösenordet för att låsa upp databasen.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Huvudlösenordet för den här databasen är sparat på den här datorn.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Ange namnet och huvudlösenordet för den nya databasen.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Namnlös databas</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (öppen)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Namnet får inte vara tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>För långt namn. Namnet får vara högst %n tecken långt.</numerusform>
            <numerusform>För långt namn. Namnet får vara högst %n tecken långt.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Det finns redan en databas med det här namnet.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Söker efter uppdateringar</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Nuvarande version:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Tillgänglig version:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Beskrivning av uppdateringen:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Uppdateringen hämtas...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Uppdatera nu!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Hämtar information...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installera uppdateringen själv: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>En uppdatering kommer att hämtas. När hämtningen är klar stängs programmet automatiskt.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Alla anslutna sessioner avslutas. Du kan inte upprätta någon anslutning förrän uppdateringen är klar.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alla osparade data går förlorade.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Vill du fortsätta?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Inga uppdateringar är tillgängliga.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Fel vid hämtning av uppdateringsinformation.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Ett fel uppstod när uppdateringen hämtades: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Den hämtade filen är skadad.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Ett fel uppstod när uppdateringen installerades.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Installerar uppdateringen. Vänta.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Hämtar uppdateringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Uppdateringsserver</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Uppdateringsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Offentlig nyckel:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Om ingen uppdateringsserver anges används standardservern. Om ingen offentlig nyckel anges används den inbyggda.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>En ogiltig adress till uppdateringsservern angavs.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Ange uppdateringsserverns adress.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>En ogiltig offentlig nyckel angavs.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Det gick inte att spara uppdateringsservern.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;ingen användare&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Anslutningsfråga</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Skugga</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Lyssnar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställd</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nere</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initierar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administratör</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Ansvarig</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Sessionstyper</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Det går inte att skapa katalogen för inspelningen.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Det går inte att skapa filen för inspelningen.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Ett fel uppstod när inspelningen skrevs.</translation>
    </message>
</context>
</TS>
