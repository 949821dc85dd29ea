<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Udviklerne af Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Tjenesteoplysninger</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Donér!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client er fri software udgivet under GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Du kan få en kopi af licensen her:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Du kan også få en oversættelse af GNU GPL-licensen her:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Hjemmeside:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub-side:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Udviklere</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Oversættere</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Tredjepartskomponenter</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafik og billeder</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Ikoner af %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>udviklerne af Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Sti: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Logmappe: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Logfil: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Build-oplysninger</translation>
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
        <translation>Kompileringsdato: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Kompileringstidspunkt: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Fundne problemer</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Ingen problemer fundet</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versionsoplysninger</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Sessionstype</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Klientadresse</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Klientcomputer</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Klientversion</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>Klientens OS</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Værts-id</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Værtscomputer</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Værtsadresse</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Der blev angivet en forkert sti til mappen.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Overførsler</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Intern lagerplads</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-kort</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Optisk drev</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Flytbart drev</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Fast drev</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Netværksdrev</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM-drev</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Mappen Skrivebord</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Rodmappe</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Mappen Overførsler</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Mappen Billeder</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Mappen Dokumenter</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Mappen Kamera</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Ukendt drev</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden må ikke være kortere end %n tegn.</numerusform>
            <numerusform>Adgangskoden må ikke være kortere end %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Den angivne adgangskode opfylder ikke sikkerhedskravene!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden skal indeholde små og store bogstaver samt tal og må ikke være kortere end %n tegn.</numerusform>
            <numerusform>Adgangskoden skal indeholde små og store bogstaver samt tal og må ikke være kortere end %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vil du angive en anden adgangskode?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Godkendelse</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Angiv brugernavn og adgangskode</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Forbindelse med engangsadgangskode</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Brug gemte legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Legitimationsoplysninger:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Gem logonoplysninger</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Adgangskoden må ikke være tom.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Brugernavnet må ikke være tomt.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Tidspunkt</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Tidspunkt</translation>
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
        <translation>Send besked</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Gem chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Ryd chat</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Brugeren %1 har tilsluttet sig chatten (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Brugeren %1 har forladt chatten (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 skriver...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Brugeren %1 er ikke logget på (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Brugeren %1 er logget på (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Der er ingen tilsluttede brugere (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Beskeden er for lang. Den maksimale beskedlængde er %n tegn.</numerusform>
            <numerusform>Beskeden er for lang. Den maksimale beskedlængde er %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-filer (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Filen kunne ikke åbnes til skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Filen kan ikke skrives.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Der kan ikke oprettes en sikkerhedskopi i mappen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Der kan ikke oprettes en sikkerhedskopi. Nogle poster i databasen er beskadigede. Ret eller slet dem.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Der kan ikke oprettes en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Adressebogen kan ikke flyttes til det nye format. Den gamle adressebog er ikke ændret, og der forsøges igen ved næste start. Detaljerne findes i loggen.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Vis dialogboksen til valg af database.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Skærmen kan ikke åbnes. Fyrel Client kræver en grafisk skrivebordssession.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Computernavn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Forbindelsestidspunkt</translation>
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
        <translation>Den angivne router er ikke tilgængelig.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Routerens data er beskadigede. Redigér routeren, og angiv dem igen.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Den angivne router er offline.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Anmoder om forbindelse til værten...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Forbindelsestilbud modtaget.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Fejl ved anmodning om forbindelse via router.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessionen er startet.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Opretter forbindelse til værten %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Opretter forbindelse til værten %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Værten er endnu ikke tilgængelig. Venter på at genoprette forbindelsen...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Værtens version er nyere end klientens version (%1 &gt; %2). Opdater programmet.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Timeout under venten på genoprettelse af forbindelsen til værten.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Navnet må ikke være tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Navnet er for langt. Navnets maksimale længde er %n tegn.</numerusform>
            <numerusform>Navnet er for langt. Navnets maksimale længde er %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Ugyldigt brugernavn.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Brugernavnet må ikke være tomt og må kun indeholde bogstaver, tal og tegnene &quot;_&quot;, &quot;-&quot;, &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Adgangskoden må ikke være tom.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Angiv brugernavnet, for eksempel %1. På en computer i et domæne er dette en domænekonto.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>For en konto i et andet domæne skal du tilføje domænet, for eksempel %1 eller %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>For en lokal konto på en computer i et domæne skal du tilføje %1 foran navnet, for eksempel %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-legitimationsoplysninger</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>OS-legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Tilføj legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Redigér legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Legitimationsoplysningerne kan ikke tilføjes</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Legitimationsoplysningerne kan ikke ændres</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Legitimationsoplysningerne kunne ikke læses.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Legitimationsoplysningerne er beskadigede. Angiv dem igen.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Eksportér legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Vælg de legitimationsoplysninger, der skal eksporteres, og angiv en adgangskode. Filen bliver krypteret, og den samme adgangskode skal bruges til at importere den.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Markér alle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Fjern markering af alle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Legitimationsoplysningerne kunne ikke læses.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-legitimationsoplysninger (*.fyrel-credentials);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Eksporten blev gennemført.
Eksporterede legitimationsoplysninger: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Filen kan ikke skrives.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Legitimationsoplysningerne kunne ikke eksporteres.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Læser legitimationsoplysningerne...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Skriver filen med legitimationsoplysninger...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Importér legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Vælg en fil, angiv den adgangskode, den blev eksporteret med, og åbn den. De markerede legitimationsoplysninger importeres, og dem, der allerede findes, erstattes.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Markér alle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Fjern markering af alle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Filen kan ikke læses.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Filen er ikke en gyldig fil med legitimationsoplysninger.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Filformatversionen understøttes ikke.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Filen kan ikke dekrypteres med den angivne adgangskode.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Legitimationsoplysningerne kunne ikke importeres.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-legitimationsoplysninger (*.fyrel-credentials);;Alle filer (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Findes</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Legitimationsoplysningerne &quot;%1&quot; kan ikke skrives. Importen blev afbrudt.
Tilføjede legitimationsoplysninger: %2
Erstattede legitimationsoplysninger: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importen blev gennemført.
Tilføjede legitimationsoplysninger: %1
Erstattede legitimationsoplysninger: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Læser filen med legitimationsoplysninger...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Importerer legitimationsoplysningerne...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Importerer legitimationsoplysningerne: %1 af %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importen blev annulleret.
Tilføjede legitimationsoplysninger: %1
Erstattede legitimationsoplysninger: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>OS-legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>Ikke valgt</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Nuværende adgangskode:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekræft adgangskode:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Ny adgangskode:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Angiv den nuværende adgangskode.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Adgangskoden må ikke være tom.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Adgangskoderne stemmer ikke overens.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Eksportér legitimationsoplysninger...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Importér legitimationsoplysninger...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Tilføj legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Redigér legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Slet legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Er du sikker på, at du vil slette legitimationsoplysningerne &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Legitimationsoplysningerne kan ikke slettes.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Dataene kunne ikke læses. Listen er muligvis ikke opdateret.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Lås værktøjslinjen</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Automatisk størrelse</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Automatisk vinduesstørrelse</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Skift til fuldskærmstilstand eller tilbage</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Automatisk rulning</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Send tastekombinationer</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Send Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Avanceret menu</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Gem skærmbillede...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Strømstyring</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Luk computeren</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systemoplysninger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Luk session</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Tilpas vindue</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimer vindue</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Genstart (fejlsikret tilstand)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Genstart i fejlsikret tilstand</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Indsæt udklipsholderen som tastetryk</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start optagelse</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Jobliste</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Tastekombinationer</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Send tastekombination</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Skift session</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Valg af opløsning</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop optagelse</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Er du sikker på, at du vil lukke fjerncomputeren?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Er du sikker på, at du vil genstarte fjerncomputeren?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Er du sikker på, at du vil genstarte fjerncomputeren i fejlsikret tilstand?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Er du sikker på, at du vil afslutte brugersessionen på fjerncomputeren?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Er du sikker på, at du vil låse brugersessionen på fjerncomputeren?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalering</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Er du sikker på, at du vil køre &quot;%1&quot; på fjerncomputeren?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekræftelse</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Vent på vært</translation>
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
        <translation>Sessionen blev sat på pause af en fjernbruger</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Sessionen er midlertidigt utilgængelig</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Sessionen er permanent utilgængelig</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Venter på, at fjernbrugeren bekræfter skærmoptagelsen</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Fjernenhedens skærm er låst</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Fejl under modtagelse af videostrømmen: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Ugyldigt brugernavn eller ugyldig adgangskode.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Adgangskoden er udløbet.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Kontoen er spærret.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Kontoen er deaktiveret.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG-billede (*.png);;BMP-billede (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Billedet kunne ikke gemmes</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Scriptet kan ikke køres på fjerncomputeren.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Et andet script kører på fjerncomputeren. Vent, til det er færdigt, og prøv igen.</translation>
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
        <translation>Annuller</translation>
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
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Kassér</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Gendan standarder</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Gem alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja til alle</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nej til alle</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Gennemført</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Ingen bruger er logget på</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Ugyldig anmodning</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Ugyldigt mappe- eller filnavn</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Stien blev ikke fundet</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Stien findes allerede</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Ingen drev fundet</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken er fuld</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Filen kunne ikke åbnes til læsning</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Filen kunne ikke oprettes eller erstattes</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Der kunne ikke skrives til filen</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Filen kunne ikke læses</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Drevet er ikke klar</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Ukendt fejlkode</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>En sti i de valgte mapper er længere end %L1 tegn.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>De valgte mapper indeholder mere end %L1 filer og mapper.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Navnene i de valgte mapper fylder tilsammen mere end %L1 tegn.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ændret</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Navnet må ikke indeholde tegnene %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Gå til overordnet mappe (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Opdater (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Opret en ny mappe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Slet de valgte objekter (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Send de valgte objekter (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Listen over drev kunne ikke hentes: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Listen over filer kunne ikke hentes: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Mappen kunne ikke oprettes: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Elementet kunne ikke omdøbes: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 objekt(er) valgt</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Send	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>S&amp;let	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Opret mappe</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Mappenavnet må ikke være tomt.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Navnet indeholder ugyldige tegn.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Er du sikker på, at du vil slette de valgte elementer?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Sletning af filer</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Aktuel opgave:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Opretter en liste over filer, der skal slettes...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Sletter:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Annuller sletningen af filer.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Sletter elementer.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Der opstod en fejl under hentning af fillisten: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; kunne ikke slettes: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Spring alle over</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbryd</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Aktuel opgave:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Opretter en liste over filer, der skal kopieres...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Fra:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighed:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>I alt:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Element:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Annuller overførslen af filer.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Kopierer elementer.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Spring alle over</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Erstat alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Der opstod en fejl under opbygning af køen af filer, der skal kopieres</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Mappen &quot;%1&quot; kunne ikke oprettes: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Filen &quot;%1&quot; kunne ikke oprettes: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Filen &quot;%1&quot; kunne ikke åbnes: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Filen &quot;%1&quot; kunne ikke skrives: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Der er ikke nok ledig plads på disken til &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Filen &quot;%1&quot; kunne ikke læses: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Ukendt fejltype under kopiering af filer</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Lokal computer</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Fjerncomputer</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Sessionsfejl: %1</translation>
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
            <numerusform>%n dag</numerusform>
            <numerusform>%n dage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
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
        <translation>Mørkt</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lyst</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisk</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Routerens data er beskadigede. Redigér routeren, og angiv dem igen.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Værten nås via en router, men der er ikke angivet nogen router. Tilføj en router, eller angiv værtens adresse i stedet for dens id.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Routeren kunne ikke læses.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Routeren er slået fra. Slå den til i routerindstillingerne for at oprette forbindelse til denne vært.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Værten har en forkert adresse.</translation>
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
        <translation>Værts-id</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Computernavn</translation>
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
        <translation>Område</translation>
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
        <translation>Seneste forbindelse</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Seneste ændring</translation>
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
        <translation>Opdater</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Værten har endnu ikke rapporteret telemetri.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Værtens telemetri kunne ikke læses.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Værtens telemetri er i et nyere format. Opdater klienten for at se den.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Navnet må ikke være tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Navnet er for langt. Navnets maksimale længde er %n tegn.</numerusform>
            <numerusform>Navnet er for langt. Navnets maksimale længde er %n tegn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Kommentaren er for lang. Kommentarens maksimale længde er %n tegn.</numerusform>
            <numerusform>Kommentaren er for lang. Kommentarens maksimale længde er %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Der blev angivet en ugyldig værtsadresse.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Brugernavnet må ikke være tomt og må kun indeholde bogstaver, tal og tegnene &quot;_&quot;, &quot;-&quot;, &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Angiv både brugernavn og adgangskode, eller lad begge være tomme.</translation>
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
        <translation>Overordnet gruppe:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Tilføj gruppe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Redigér gruppe</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Gruppen kunne ikke læses.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Listen over grupper kunne ikke læses.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Der findes allerede en gruppe med dette navn i den valgte overordnede gruppe.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Gruppen kan ikke tilføjes</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Gruppen kan ikke ændres</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Dataene kunne ikke læses. Listen er muligvis ikke opdateret.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Vært</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Adresse / id:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Værtsnavn, IP-adresse eller id</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Brug gemte legitimationsoplysninger</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Legitimationsoplysninger:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Tilføj vært</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Redigér vært</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Listen over legitimationsoplysninger kunne ikke læses.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Listen over profiler kunne ikke læses.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Data kunne ikke læses fra den lokale database.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Der findes allerede en vært med dette navn i den valgte gruppe.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Værten kan ikke tilføjes</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Værten kan ikke ændres</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Listen over grupper kunne ikke læses.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Værtsoplysningerne kunne ikke hentes fra den lokale database.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Værtens data er beskadigede. Angiv dem igen.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adresse / id</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Seneste forbindelse</translation>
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
        <translation>Sprunget over</translation>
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
        <translation>Filer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Sessionstype</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Værktøjslinje</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Hurtig forbindelse...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Legitimationsoplysninger...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profiler...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-connector</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Skift database...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Altid øverst</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Søgefelt</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Store ikoner</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Åbn sessioner i faner</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Onlinehjælp...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Er du sikker på, at du vil lukke programmet?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Luk alle sessioner for at skifte database.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Luk alle dialogbokse for at skifte database.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Luk alle sessioner for at låse programmet.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Luk alle dialogbokse for at låse programmet.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Indstillingerne har ændringer, der ikke er gemt. Vil du låse programmet uden at gemme?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Indstillingerne har ændringer, der ikke er gemt. Vil du skifte database uden at gemme?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Indstillingerne har ændringer, der ikke er gemt. Vil du lukke programmet uden at gemme?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>MCP-connectoren bruges allerede af et andet vindue i programmet.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>MCP-connectoren kan ikke slås til.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Ukendt program</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP-connector. Tilsluttet: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - AI er tilsluttet</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Der kan ikke åbnes en webbrowser. Onlinehjælpen findes på:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Tilføj gruppe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Slet gruppe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Redigér gruppe</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Skift adgangskode</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Ryd hændelser</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Tilføj vært</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Slet vært</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Redigér vært</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Kopiér vært</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systemoplysninger</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Tilføj område</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Redigér område</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Slet område</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Tilføj bruger</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Redigér bruger</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Slet bruger</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd forbindelse</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Godkend</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Gem...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Opret sikkerhedskopi...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Gendan fra sikkerhedskopi...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Opdater status automatisk</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Slet værter</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel-sikkerhedskopi (*.fyrel-backup);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Eksporten blev gennemført.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Router eksporteret</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Eksporterede routerværter: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Eksporterede lokale grupper: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Eksporterede lokale værter: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Eksporterede legitimationsoplysninger: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Eksporterede profiler: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importen blev gennemført.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Router importeret</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Importerede routerværter: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Importerede lokale grupper: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Importerede lokale værter: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Importerede legitimationsoplysninger: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Importerede profiler: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Filen kan ikke skrives.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Nogle poster i databasen er beskadigede. Ret eller slet dem, og prøv igen.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Sikkerhedskopien kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Filen kan ikke læses.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Filen er ikke en gyldig sikkerhedskopi.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Filformatversionen understøttes ikke.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Filen kan ikke dekrypteres med den angivne adgangskode.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Sikkerhedskopien indeholder ingen data, så intet blev ændret.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Gendannelsen fra sikkerhedskopien mislykkedes.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Alt, der er gemt nu, slettes og erstattes med indholdet af sikkerhedskopien. De synkroniserede data på routeren og på de andre enheder for den konto, der er gemt i sikkerhedskopien, erstattes også. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Alt, der er gemt nu, slettes og erstattes med indholdet af sikkerhedskopien. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Databasen er ikke tilgængelig.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Opret sikkerhedskopi</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Gendan fra sikkerhedskopi</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Sikkerhedskopien blev lavet på en anden installation. Angiv den hovedadgangskode, der blev brugt der.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Værtens data er beskadigede. Redigér værten, og angiv dem igen.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Værtsoplysningerne kunne ikke hentes fra den lokale database.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(kopi)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Værten kunne ikke tilføjes til den lokale database.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Er du sikker på, at du vil slette værten &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Er du sikker på, at du vil slette %Ln vært?</numerusform>
            <numerusform>Er du sikker på, at du vil slette %Ln værter?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Værten kan ikke fjernes</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>%n af de valgte værter kunne ikke slettes.</numerusform>
            <numerusform>%n af de valgte værter kunne ikke slettes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Er du sikker på, at du vil slette området &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Området kunne ikke slettes.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Er du sikker på, at du vil slette gruppen &quot;%1&quot;? Værter, der er tildelt denne gruppe eller dens undergrupper, flyttes til områdets rod.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Gruppen kunne ikke slettes.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Sessionstypen &quot;%1&quot; er ikke tilgængelig for Hurtig support.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullerer...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Kontrollerer sikkerhedskopien: %1 af %2 poster</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Læser adressebogen...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Læser adressebogen: %1 af %2 poster</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Læser filen...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Skriver adressebogen...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Skriver filen...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Slettede %1 af %2 værter...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Sletningen blev annulleret.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln af de valgte værter blev slettet.</numerusform>
            <numerusform>%Ln af de valgte værter blev slettet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekræftelse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Kassér</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Gendan standarder</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Gem alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja til alle</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nej til alle</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Der kunne ikke oprettes forbindelse til relæserveren</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Værts-id</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Værtsadresse</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Klientadresse</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Overført</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv tid</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Systemets inaktive proces</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Ukendt proces</translation>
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
        <translation>Skrivebordsfunktioner</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Aktivér lyd</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Aktivér udklipsholder</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Vis fjernmarkørens form</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Vis fjernmarkørens position</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Deaktiver skrivebordseffekter</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Deaktiver skrivebordsbaggrund</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Lås computeren ved afbrydelse</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Bloker fjerninput</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Send tastekombinationer</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Skrivebordsskærm</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Foretrukken opløsning:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Skalér billedet til vinduesstørrelsen på værtssiden</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Skrivebordsoptagelse</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Start automatisk optagelse af sessioner ved tilslutning</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Skrivesti:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP-forbindelser</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Tillad direkte forbindelser</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Tillad UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Tillad PCP-protokollen</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Tillad NAT-PMP-protokollen</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Tillad UPnP-protokollen</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Tilføj profil...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Omdøb profil...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Slet profil</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Navnet må ikke være tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Navnet er for langt. Navnets maksimale længde er %n tegn.</numerusform>
            <numerusform>Navnet er for langt. Navnets maksimale længde er %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Der findes allerede en profil med dette navn.</translation>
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
        <translation>Lav</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Tilføj profil</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Profilen kan ikke tilføjes.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Profilen kunne ikke læses.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Omdøb profil</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Profilen kan ikke omdøbes.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Er du sikker på, at du vil slette profilen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Profilen kan ikke slettes.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Vælg sti</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Listen over profiler kunne ikke læses.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Profilen kan ikke gemmes.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Profilen er beskadiget. Ret eller slet den.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullerer...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Afslutter, før programmet lukkes...</translation>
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
        <translation>Hurtig forbindelse</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Værtsnavn, IP-adresse eller id</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Der blev angivet en ugyldig værtsadresse.</translation>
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
        <translation>Forbindelsestidspunkt</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Puljestørrelse</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Computernavn</translation>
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
        <translation>Routeren %1 udførte ikke totrinsbekræftelse. Det er ikke muligt at logge på.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Logget på som en anden bruger. Datasynkronisering er slået fra.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Klientens adresse eller computernavn</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>Værtens id, computernavn eller adresse</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Vært</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Nulstil filter</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer pr. side:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Alle sessionstyper</translation>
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
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Filen kunne ikke åbnes til skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Filen kan ikke skrives.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer pr. side:</translation>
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
        <translation>Er du sikker på, at du vil afbryde forbindelsen til klienten &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Er du sikker på, at du vil afbryde forbindelsen til %n klient?</numerusform>
            <numerusform>Er du sikker på, at du vil afbryde forbindelsen til %n klienter?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Forbindelsen til %n af de valgte klienter kunne ikke afbrydes.</numerusform>
            <numerusform>Forbindelsen til %n af de valgte klienter kunne ikke afbrydes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Filen kunne ikke åbnes til skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Filen kan ikke skrives.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Hændelseshistorikken er ryddet.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Datasynkroniseringen nulstilles, når der er oprettet forbindelse til routeren %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Opretter forbindelse til routeren %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>For mange mislykkede forsøg. Routeren %1 accepterer koder igen om ca. %2 min.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Koden blev ikke accepteret af routeren %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Routeren %1 venter på en totrinskode.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Forbindelsen til routeren %1 er oprettet.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Versionen af routeren %1 er nyere end klientens version (%2 &gt; %3). Opdater klienten.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netværksfejl: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Forbindelsen til routeren %1 er afbrudt.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Datasynkronisering er slået til.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Synkroniseringsnøglen kan ikke åbnes med kontoens adgangskode. Log på med den nuværende adgangskode på en enhed, der allerede er synkroniseret.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Synkroniseringsfejl: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Routeren returnerede et ugyldigt svar på synkroniseringen.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Synkroniseringen stoppede på grund af en fejl på denne enhed.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Brugeren af routeren %1 kan ikke gemmes. Datasynkronisering virker ikke i denne forbindelse.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Routeren afviste anmodningen.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Ukendt intern fejl.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Ugyldigt post-id.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Der blev overført ugyldige data.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Der findes allerede en post med det angivne navn.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Posten blev ikke fundet. Listen er muligvis ikke opdateret.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Adgang nægtet.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Dataene er ændret på routeren. Opdater listen, og prøv igen.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Forbindelsen til routeren blev afbrudt.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Værten med det angivne id er ikke online.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Der er ingen tilgængelige relæer, eller nøglepuljen er tom.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>For mange forbindelsesanmodninger. Prøv igen senere.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Grænsen for antallet af poster er nået.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Ukendt fejltype.</translation>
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
        <translation>Overordnet gruppe:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Tilføj gruppe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Redigér gruppe</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Listen over grupper kunne ikke hentes.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Gruppenavnet må ikke være tomt.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Ukendt intern fejl.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer pr. side:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n vært</numerusform>
            <numerusform>%n værter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Egenskaber for vært</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Visningsnavn:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Område:</translation>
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
        <translation>Brug gemte legitimationsoplysninger</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Legitimationsoplysninger:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Listen over profiler kunne ikke læses.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Listen over legitimationsoplysninger kunne ikke læses.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Værtens legitimationsoplysninger kunne ikke læses.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Værtens legitimationsoplysninger er beskadigede. Angiv dem igen.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Listen over områder kunne ikke hentes.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Ikke tildelt</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Listen over grupper kunne ikke hentes.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Angiv både brugernavn og adgangskode, eller lad begge være tomme.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Legitimationsoplysningerne kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Profilen kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>Værts-id</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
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
        <translation>Nulstil filter</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer pr. side:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Alle områder</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Ikke i noget område</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n vært</numerusform>
            <numerusform>%n værter</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Er du sikker på, at du vil afbryde forbindelsen til værten &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Er du sikker på, at du vil afbryde forbindelsen til %n vært?</numerusform>
            <numerusform>Er du sikker på, at du vil afbryde forbindelsen til %n værter?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Forbindelsen til %n af de valgte værter kunne ikke afbrydes.</numerusform>
            <numerusform>Forbindelsen til %n af de valgte værter kunne ikke afbrydes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n vært bliver slettet.</numerusform>
            <numerusform>%n værter bliver slettet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Når en vært slettes, slettes hele dens konfiguration til forbindelse med routeren, og programmet afinstalleres på værten. Handlingen kan ikke fortrydes. Er du sikker på, at du vil gøre dette?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>%n af de valgte værter kunne ikke fjernes.</numerusform>
            <numerusform>%n af de valgte værter kunne ikke fjernes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Der kunne ikke søges efter opdateringer på %n af de valgte værter.</numerusform>
            <numerusform>Der kunne ikke søges efter opdateringer på %n af de valgte værter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Filen kunne ikke åbnes til skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Filen kan ikke skrives.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Routeren sendte %1 rækker til en side på %2; kun de første %2 vises.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd forbindelse</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Er du sikker på, at du vil afbryde forbindelsen til peeren &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Er du sikker på, at du vil afbryde forbindelsen til relæet &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Er du sikker på, at du vil afbryde forbindelsen til %n relæ?</numerusform>
            <numerusform>Er du sikker på, at du vil afbryde forbindelsen til %n relæer?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Forbindelsen til %n af de valgte relæer kunne ikke afbrydes.</numerusform>
            <numerusform>Forbindelsen til %n af de valgte relæer kunne ikke afbrydes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Filen kunne ikke åbnes til skrivning.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Filen kan ikke skrives.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Routeren accepterede den nye adgangskode, men posten blev ikke opdateret.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Routeren bekræftede ikke ændringen. Den gemte adgangskode er uændret; hvis routeren anvendte den, skal du logge på med den nye.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Routeren venter på en totrinskode.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Angiv kode</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dato og klokkeslæt</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Hændelse</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Totrinsbekræftelse er blokeret efter for mange mislykkede forsøg.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Totrinsbekræftelse skal konfigureres for denne router.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Konfigurer</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer pr. side:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Når en vært godkendes, får den permanent adgang til routeren. Er du sikker på, at du vil godkende værten &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Når værter godkendes, får de permanent adgang til routeren. Er du sikker på, at du vil godkende %n vært?</numerusform>
            <numerusform>Når værter godkendes, får de permanent adgang til routeren. Er du sikker på, at du vil godkende %n værter?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Værten kunne ikke godkendes.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>%n af de valgte værter kunne ikke godkendes.</numerusform>
            <numerusform>%n af de valgte værter kunne ikke godkendes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Egenskaber for bruger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Adgangskode (gentag):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Adgangsniveau:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Deaktiver brugerkonto</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Nulstil totrinsbekræftelse</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioner</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Logget på</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Seneste aktivitet</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Log alle af</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Leder</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatør</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Listen over brugere kunne ikke hentes.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Brugeren blev slettet fra en anden konsol.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Dobbeltklik for at ændre</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Routeren beholder den gemte e-mailadresse: en adresse kan ændres, men ikke fjernes.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>E-mailadressen er ugyldig.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Brugernavnet må ikke være tomt og må kun indeholde bogstaver, tal og tegnene _, -, ., @. Det må ikke kun bestå af cifre.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>De angivne adgangskoder stemmer ikke overens.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden må ikke være længere end %n tegn.</numerusform>
            <numerusform>Adgangskoden må ikke være længere end %n tegn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden må ikke være kortere end %n tegn.</numerusform>
            <numerusform>Adgangskoden må ikke være kortere end %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Den angivne adgangskode opfylder ikke sikkerhedskravene!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden skal indeholde små og store bogstaver samt tal og må ikke være kortere end %n tegn.</numerusform>
            <numerusform>Adgangskoden skal indeholde små og store bogstaver samt tal og må ikke være kortere end %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vil du angive en anden adgangskode?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Ukendt intern fejl under oprettelse eller ændring af en bruger.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Det angivne brugernavn findes allerede.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Hvis totrinsbekræftelsen nulstilles, bliver du logget af alle sessioner og skal tilmelde dig igen ved næste logon. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Hvis totrinsbekræftelsen nulstilles, bliver denne bruger logget af alle sessioner og skal tilmelde sig igen ved næste logon. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Tokenet for din aktuelle session.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Dette er tokenet for din aktuelle session. Hvis du tilbagekalder det, afbrydes din forbindelse. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Er du sikker på, at du vil logge denne bruger af denne session?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Er du sikker på, at du vil logge denne bruger af alle sessioner?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer pr. side:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Listen over brugere kunne ikke hentes.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n bruger</numerusform>
            <numerusform>%n brugere</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Du kan ikke slette en indbygget bruger.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Er du sikker på, at du vil slette brugeren &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Listen over områder kunne ikke hentes.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Området blev slettet fra en anden konsol.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Listen over brugere kunne ikke hentes.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Områdenavnet må ikke være tomt.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Der findes allerede et område med det angivne navn.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Området blev ændret fra en anden konsol. Listerne opdateres - kontrollér ændringerne, og gem igen.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Er du sikker på, at du vil fjerne værten fra området?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Egenskaber for område</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Adgang</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Tilgængelige brugere</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Giv den valgte bruger adgang</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Tilbagekald adgangen for den valgte bruger</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Brugere med adgang</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Værter</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Ikke-tildelte værter</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Flyt den valgte vært til området</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Fjern den valgte vært fra området</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Værter i området</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Scriptet kører...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Scriptet er færdigt.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adresse / id</translation>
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
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln resultat</numerusform>
            <numerusform>%Ln resultater</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Søger…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>mere end %L1 resultater</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Skærm %1 (primær)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Skærm %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Hele skrivebordet</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Fortsættelse afventer</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pause afventer</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Afbrudt midlertidigt</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kører</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Start afventer</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Stop afventer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systemoplysninger</translation>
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
        <translation>Indstillingerne har ændringer, der ikke er gemt. Vil du installere opdateringen uden at gemme?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Visningsnavn ved forbindelse:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Angiv et navn, eller lad feltet være tomt</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Bed om bekræftelse, når programmet lukkes</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Routerens data er beskadigede. Angiv dem igen.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Værtsnavn eller IP-adresse</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Adgangsniveau:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Synkroniser data</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Nulstil synkronisering...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopiering</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Opret sikkerhedskopier, når programmet starter</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Behold sikkerhedskopier i:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Lås efter inaktivitet:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Lås automatisk op ved start</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Skift hovedadgangskode...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Gem indstillinger</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-connector</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Tillad brug af MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Føj denne kommando til AI-programmets MCP-servere:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Tilladte sessionstyper</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Bekræft handlinger automatisk</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Tillad logon med gemte legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdatering</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Søg efter opdateringer ved start</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Opdateringskanal:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Opdateringsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Offentlig nøgle:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Skift opdateringsserver...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Indstillingerne har ændringer, der ikke er gemt. Vil du lukke fanen uden at gemme?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 uge</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 uger</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 måned</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 måneder</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 år</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Leder</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatør</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Lås ikke</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutter</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutter</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutter</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 time</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Vælg sti</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Indstillingerne kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Det nye sprog anvendes, når programmet er genstartet.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Routeren kunne ikke læses.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Der blev angivet en ugyldig routeradresse.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Brugernavnet må ikke være tomt og må kun indeholde bogstaver, tal og tegnene _, -, .</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Adgangskoden må ikke være tom.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Routeren kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>De synkroniserede data fra denne enhed sendes til lageret for kontoen &quot;%1&quot;. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>De synkroniserede data på routeren og på kontoens andre enheder erstattes med dataene fra denne enhed. Vil du nulstille synkroniseringen?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Synkroniseringen kunne ikke nulstilles.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Lås automatisk op</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Angiv hovedadgangskoden for at låse programmet automatisk op ved start.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Ugyldig hovedadgangskode.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Databasen kan ikke låses op.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Automatisk oplåsning kan ikke slås til.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Skift hovedadgangskode</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Angiv din nuværende adgangskode, og vælg en ny.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Ugyldig nuværende adgangskode.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Nogle poster i databasen er beskadigede. Ret eller slet dem, og prøv igen.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Adgangskoden kan ikke ændres.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Indstillingerne anvendes, når programmet er genstartet.</translation>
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
        <translation>Proxyindstillingerne kan ikke læses.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Der blev angivet en ugyldig proxyadresse.</translation>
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
        <translation>Dataene kunne ikke læses. Listen er muligvis ikke opdateret.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden må ikke være kortere end %n tegn.</numerusform>
            <numerusform>Adgangskoden må ikke være kortere end %n tegn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden må ikke være længere end %n tegn.</numerusform>
            <numerusform>Adgangskoden må ikke være længere end %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Den angivne adgangskode opfylder ikke sikkerhedskravene!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Adgangskoden skal indeholde små og store bogstaver samt tal og må ikke være kortere end %n tegn.</numerusform>
            <numerusform>Adgangskoden skal indeholde små og store bogstaver samt tal og må ikke være kortere end %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vil du angive en anden adgangskode?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Er du sikker på, at du vil slette gruppen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Gruppen kan ikke fjernes</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Skift adgangskode</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Skifter adgangskoden. Venter på, at sessionen logger på igen...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Gruppen kunne ikke flyttes.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Der findes allerede en gruppe med dette navn i den valgte overordnede gruppe.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Der findes allerede en vært med dette navn i den valgte gruppe.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Værten kunne ikke flyttes til den valgte gruppe.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n af de valgte værter blev ikke flyttet, fordi der allerede findes værter med de samme navne i den valgte gruppe.</numerusform>
            <numerusform>%n af de valgte værter blev ikke flyttet, fordi der allerede findes værter med de samme navne i den valgte gruppe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>%n af de valgte værter kunne ikke flyttes.</numerusform>
            <numerusform>%n af de valgte værter kunne ikke flyttes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Værterne kunne ikke flyttes til den valgte gruppe.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Routeren sendte %1 områder; kun de første %2 vises.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Routeren sendte %1 grupper i området &quot;%2&quot;; kun de første %3 vises.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Flyt værter</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Flyttede %1 af %2 værter...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Flytningen blev annulleret.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln af de valgte værter blev flyttet.</numerusform>
            <numerusform>%Ln af de valgte værter blev flyttet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Routerens områder indeholder i alt mere end %1 grupper; grupperne i %2 områder vises ikke fuldt ud.</translation>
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
        <translation>Adgangslog</translation>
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
        <translation>Godkendte værter</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Hurtig support</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Relæer</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Ikke-godkendte værter</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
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
        <translation>Værdi</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Udgiver</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Søg på Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Procesnavn</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Lokal adresse</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Lokal port</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Fjernadresse</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Fjernport</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tilstand</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Driverleverandør</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Enheds-id</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Søg på Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Starttype</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Eksekverbar fil</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Første</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Sidste</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Hændelsestype</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Hændelses-id</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Filsti</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Antal låse</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Hukommelse</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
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
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Starttype</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Eksekverbar fil</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Drev</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopiér række</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopiér navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopiér værdi</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Gem (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Udskriv (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Opdater (F5)</translation>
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
        <translation>Filen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Oversigt</translation>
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
        <translation>Processor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheder</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Drev</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Skærmkort</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Skærme</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printere</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Strømstyringsindstillinger</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Drivere</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Tjenester</translation>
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
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Netværkskort</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Ruter</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Forbindelser</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Netværksshares</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Åbne filer</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Miljøvariabler</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Hændelseslogge</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Brugergrupper</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Værten sendte en liste med mere end %1 poster; kun de første %1 vises.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Værten sendte lister med mere end %1 poster; kun de første %1 i hver vises.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Værten sendte lister, der er længere, end denne side gemmer; kun de første poster i hver vises.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Værten sendte en tekst, der er længere end %1; kun dens begyndelse vises.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Værten sendte %1 tekster, der er længere end %2; kun begyndelsen af hver vises.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Processoregenskaber</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cacher</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Instruktionssæt</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Sikkerhedsfunktioner</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Strømstyringsfunktioner</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualiseringsfunktioner</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Andre funktioner</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakker</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fysiske kerner</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logiske kerner</translation>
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
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativitet</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Fuldt associativ</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-vejs</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Linjestørrelse</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sæt</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Delt af</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 tråde</translation>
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
        <translation>DMI-egenskaber</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Bundkort</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Kabinet</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processorer</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cacher</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Portstik</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systemslots</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Indbyggede enheder</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-strenge</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Konfigurationsindstillinger</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Hukommelsesarrays</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Hukommelsesenheder</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Hukommelsesfejl</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Adresser på hukommelsesarrays</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Adresser på hukommelsesenheder</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Spændingsprober</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Køleenheder</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Temperaturprober</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Strømprober</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Systemstart</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Yderligere oplysninger</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-enhed</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Yderligere processoroplysninger</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Firmwareoversigt</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diverse</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Kort %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Kabinet %1</translation>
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
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Enhed %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Array %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Post %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Område %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Probe %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Post %1</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Udgivelsesdato</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM-størrelse</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmwarerevision</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Karakteristika</translation>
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
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Aktivmærke</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Placering i kabinet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Værtskort</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Kræver datterkort</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Flytbar</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Udskiftelig</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Kan udskiftes under drift</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Lås til stede</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-nummer</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Tilstand ved opstart</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Strømforsyningens tilstand</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Termisk tilstand</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Sikkerhedsstatus</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Strømkabler</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installeret</translation>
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
        <translation>Soklens betegnelse</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Sokkel</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Sokkeltype</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spænding</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Ekstern clock</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maksimal hastighed</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuel hastighed</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Antal kerner</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Aktiverede kerner</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Antal tråde</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Aktiverede tråde</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Varenummer</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-bit-kompatibel</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Flerkerne</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hardwaretråd</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Udførelsesbeskyttelse</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Udvidet virtualisering</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Strøm-/ydelsesstyring</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Installeret størrelse</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maksimal størrelse</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Driftstilstand</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-type</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Understøttede SRAM-typer</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Type af fejlkorrektion</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativitet</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>I sokkel</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Porttype</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Intern betegnelse</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Intern stiktype</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Ekstern betegnelse</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Ekstern stiktype</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Betegnelse</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Databusbredde</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Aktuel brug</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V leveres</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V leveres</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delt</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-signal</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot Plug</translation>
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
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Typeforekomst</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Streng %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Indstilling %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Anvendelse</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Fejlkorrektion</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maksimal kapacitet</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Antal enheder</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Typedetaljer</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Teknologi</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Konfigureret hastighed</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Samlet bredde</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Databredde</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Minimumsspænding</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maksimumsspænding</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Konfigureret spænding</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Ikke-flygtig størrelse</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Flygtig størrelse</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachestørrelse</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logisk størrelse</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularitet</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Leverandørsyndrom</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Adresse på hukommelsesarray</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Enhedsadresse</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Opløsning</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Startadresse</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Slutadresse</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partitionsbredde</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Rækkeposition i partition</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Interleave-position</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Interleave-datadybde</translation>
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
        <translation>Nominel værdi</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maksimumværdi</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimumværdi</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Nøjagtighed</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Køleenhedsgruppe</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nominel hastighed</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Opstartsstatus</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Refereret handle</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Refereret forskydning</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Leverandør-id</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Specifikationsversion</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Kan konfigureres af firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Kan konfigureres af software</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Kan konfigureres af OEM</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Versionsformat</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Laveste understøttede version</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Id-format</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Billedstørrelse</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Kan opdateres</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Skrivebeskyttet</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Komponent %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Tilknyttede komponenter</translation>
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
        <translation>Strukturstørrelse</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Fortsættelse afventer</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pause afventer</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Afbrudt midlertidigt</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kører</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Start afventer</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Stop afventer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmwarerevision</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Bustype</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medietype</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Roterende</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Rotationshastighed</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachestørrelse</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Flytbar</translation>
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
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Overvågning lykkedes</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Overvågning mislykkedes</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Værten sendte flere hændelser end de %1, der blev bedt om; kun de første %1 vises.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Ejer</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Produktnøgle</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-id</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Licensversion</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Licenstype</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Ukendt felt</translation>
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
        <translation>Fulde navn</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Adgangskoden er udløbet</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Adgangskoden udløber aldrig</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Seneste logon</translation>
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
        <translation>Skærmnavn</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Producentnavn</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Skærm-id</translation>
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
        <translation>Produktionsdato</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Uge %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Billedstørrelse</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Diagonal størrelse</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Opløsning</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Vandret frekvens</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Lodret frekvens</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixelclock</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maksimal pixelclock</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Type af indgangssignal</translation>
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
        <translation>Understøttede funktioner</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Understøttede videotilstande</translation>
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
        <translation>Ukendt</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Grænsefladetype</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Forbindelseshastighed</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP aktiveret</translation>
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
        <translation>DHCP-server nr. %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adresse nr. %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway nr. %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokal sti</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Aktuelle brugere</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maksimalt antal brugere</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Ubegrænset</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Produktionsdato</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Entydigt id</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Kapacitet ved fuld opladning</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Slitage</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Aktuel kapacitet</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spænding</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Oplader</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisk</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Aflader</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Tilsluttet strøm</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Strømkilde</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Batteristatus</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Batteriniveau i procent</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Batteritid ved fuld opladning</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Resterende batteritid</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batteri nr. %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>DC-batteri</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>AC-strøm</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Intet batteri</translation>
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
        <translation>Driver</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delt</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Sharenavn</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Antal job</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Ukendt proces</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Systemets inaktive proces</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Fortsættelse afventer</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pause afventer</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Afbrudt midlertidigt</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kører</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Start afventer</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Stop afventer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>System</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Værste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Tærskel</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Råværdi</translation>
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
        <translation>Helbredsdata</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ikke tilgængelig</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Ukendt attribut</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Altid bestået</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Værdien er normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Advarsel. Værdien er før fejl</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Advarsel. Værdien er ikke normal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Reservekapaciteten er under tærsklen</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Temperaturen er uden for driftsområdet</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Pålideligheden er forringet</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Mediet er i skrivebeskyttet tilstand</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Backupenheden til flygtig hukommelse har svigtet</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Området med vedvarende hukommelse er upålideligt</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritisk advarsel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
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
        <translation>Tilgængelig reserve</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Tærskel for tilgængelig reserve</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Procent brugt</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Læste data</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Skrevne data</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Værtens læsekommandoer</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Værtens skrivekommandoer</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Controllerens optagettid</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Strømcyklusser</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Tændt tid</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Usikre nedlukninger</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Mediefejl</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Poster i fejlloggen</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tid ved advarselstemperatur</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tid ved kritisk temperatur</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domæne</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Arbejdsgruppe</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Oppetid</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Værtsversion</translation>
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
        <translation>Fyrel-oplysninger</translation>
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
        <translation>Licensnøgle</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Installationsdato</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Seneste bruger</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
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
        <translation>Bundkort</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakker</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kerner</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Tråde</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installeret</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Hukommelse</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 ledig)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logiske drev</translation>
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
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Kortstreng</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-streng</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Chiptype</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC-type</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, enhed %2, funktion %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Hukommelsesstørrelse</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Brugt hukommelse</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Størrelse på delt hukommelse</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Brugt delt hukommelse</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Hukommelsesfrekvens</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Driverdato</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Driverversion</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Driverudbyder</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Drivermodel</translation>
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
        <translation>Maksimal temperatur</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Blæserhastighed</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maksimal blæserhastighed</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Strømforbrug</translation>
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
        <translation>Systemoplysninger</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Jobliste</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Proces-id</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Hukommelse (privat arbejdssæt)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Hukommelse (arbejdssæt)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Hukommelse (maksimalt arbejdssæt)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Hukommelse (ændring i arbejdssæt)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Tråde</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Billedsti</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Afslut job</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Tjenester</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Starttype</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Klientnavn</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Sessionsnavn</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd forbindelse</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Afbrudt midlertidigt</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Processer: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU-belastning: %1 %</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Fysisk hukommelse: %1 %</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Vil du virkelig afslutte processen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Vil du virkelig afbryde sessionen for brugeren &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Vil du virkelig afslutte sessionen for brugeren &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Opdateringshastighed</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Overtrædelse af kommunikationsprotokollen.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Forkert brugernavn eller adgangskode.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Kryptografifejl (kryptering eller dekryptering af beskeden mislykkedes).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Den angivne sessionstype er ikke tilladt for brugeren.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Versionen af det program, du opretter forbindelse til, er ældre end den mindste understøttede version.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Der opstod en netværksfejl (f.eks. blev netværkskablet trukket ud ved et uheld).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Forbindelsen blev afvist af modparten (eller fik timeout).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Fjernværten lukkede forbindelsen.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Værtsadressen blev ikke fundet.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Timeout for socket-handlingen.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Den angivne adresse er allerede i brug og er angivet som eksklusiv.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Den angivne adresse tilhører ikke værten.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Proxyserveren kræver godkendelse, eller legitimationsoplysningerne er forkerte.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Proxyserveren afviste forbindelsen eller sendte et ugyldigt svar.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Proxyserveren kunne ikke oprette forbindelse til destinationsværten.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Der opstod en ukendt fejl.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Tjenestens starttidspunkt</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Tjenestestarter på 7 dage</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Opdateringer</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Opdateringskanal</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Opdateringsserver</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatiske opdateringer</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Hyppighed af søgning efter opdateringer</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Seneste søgning efter opdateringer</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Resultat af seneste søgning efter opdateringer</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Forbindelser</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Seneste indgående forbindelse</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Vellykkede logon på 7 dage</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Vellykkede logon siden tjenestens start</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Mislykkede logon på 7 dage</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Mislykkede logon siden tjenestens start</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Forbindelser på 7 dage</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Forbindelser siden tjenestens start</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Brugere i alt</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Aktiverede brugere</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Adgangskodebeskyttelse af indstillinger</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 eller flere</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>En gang om dagen</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>En gang om ugen</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>En gang om måneden</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Hver %n. dag</numerusform>
            <numerusform>Hver %n. dag</numerusform>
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
        <translation>Ingen opdateringer</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Søgningen mislykkedes</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Pakken understøttes ikke</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download mislykkedes</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Beskadiget pakke</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installationen mislykkedes</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Installationen er startet</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Installationen lykkedes</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
</context>
<context>
    <name>TempHostListModel</name>
    <message>
        <source>ID</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Computernavn</translation>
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
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Forbindelsestidspunkt</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Angiv dit brugernavn og din adgangskode for at blive godkendt på fjerncomputeren.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Godkendelsen mislykkedes.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Ugyldigt brugernavn eller ugyldig adgangskode.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Totrinsbekræftelse</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Angiv den 6-cifrede kode fra din godkendelsesapp.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Den forrige kode blev ikke accepteret.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Aktivér totrinsbekræftelse</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Åbn en TOTP-godkendelsesapp (Google Authenticator, Microsoft Authenticator eller et andet kompatibelt alternativ), og tilføj en ny konto ved at scanne QR-koden nedenfor. Hvis QR-scanning ikke er mulig, skal du i stedet skrive opsætningsnøglen i appen.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Opsætningsnøgle:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Angiv den 6-cifrede kode, som appen viser, for at bekræfte:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Den forrige kode blev ikke accepteret.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Opret database</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Omdøb database</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Slet database</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Bekræft adgangskode</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Åbn database</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Databasen er allerede åben.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Hovedadgangskoden til denne database er ikke angivet.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Databasen er åben i et andet vindue. Luk den for at omdøbe databasen.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Angiv databasens nye navn.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Databasen er åben i et andet vindue. Luk den for at slette databasen.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Databasen &quot;%1&quot; slettes sammen med alle dens poster og indstillinger.
Vil du slette databasen?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Databasen kan ikke flyttes til papirkurven. Vil du slette den permanent?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Databasen kan ikke slettes.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Database nr. 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Databasen kan ikke åbnes.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Ugyldig hovedadgangskode.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Databasen kan ikke låses op.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Adgangskoderne stemmer ikke overens.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Databasen kan ikke oprettes.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Databasen kan ikke omdøbes.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Angiv hovedadgangskoden for at låse databasen op.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Hovedadgangskoden til denne database huskes på denne computer.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Angiv navnet og hovedadgangskoden til den nye database.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Unavngivet database</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (åben)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Navnet må ikke være tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Navnet er for langt. Navnets maksimale længde er %n tegn.</numerusform>
            <numerusform>Navnet er for langt. Navnets maksimale længde er %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Der findes allerede en database med dette navn.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Opdatering</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Søger efter opdateringer</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Nuværende version:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Tilgængelig version:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Beskrivelse af opdateringen:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Opdateringen downloades...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Opdater nu!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Modtager oplysninger...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installer selv opdateringen: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>En opdatering downloades. Når downloadet er fuldført, lukkes programmet automatisk.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Alle tilsluttede sessioner afsluttes. Du kan ikke oprette forbindelse, før opdateringen er fuldført.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alle data, der ikke er gemt, går tabt.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Vil du fortsætte?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Der er ingen tilgængelige opdateringer.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Fejl under hentning af opdateringsoplysninger.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Der opstod en fejl under download af opdateringen: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Den downloadede fil er beskadiget.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Der opstod en fejl under installation af opdateringen.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Installerer opdateringen. Vent venligst.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Downloader opdateringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Opdateringsserver</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Opdateringsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Offentlig nøgle:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Hvis der ikke er angivet en opdateringsserver, bruges standardserveren. Hvis der ikke er angivet en offentlig nøgle, bruges den indbyggede.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Der blev angivet en ugyldig adresse på opdateringsserveren.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Angiv adressen på opdateringsserveren.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Der blev angivet en ugyldig offentlig nøgle.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Opdateringsserveren kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;ingen bruger&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilsluttet</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Forbindelsesforespørgsel</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Skygge</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Lytter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstillet</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nede</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initialiserer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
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
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Leder</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatør</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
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
        <translation>Mappen til optagelsen kan ikke oprettes.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Filen til optagelsen kan ikke oprettes.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Der opstod en fejl under skrivning af optagelsen.</translation>
    </message>
</context>
</TS>
