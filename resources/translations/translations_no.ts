<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Utviklerne av Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Tjenesteinformasjon</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Doner!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versjon: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client er fri programvare utgitt under GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>En kopi av lisensen finner du her:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>En oversettelse av GNU GPL-lisensen finner du også her:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Lenker</translation>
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
        <translation>Utviklere</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Oversettere</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Tredjepartskomponenter</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafikk og bilder</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Ikoner av %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>utviklerne av Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Bane: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Loggmappe: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Loggfil: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Bygginformasjon</translation>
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
        <translation>Oppdagede problemer</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Ingen problemer oppdaget</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versjonsinformasjon</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Økttype</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Klientadresse</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Klientdatamaskin</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Klientversjon</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>Klientens operativsystem</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Vert-ID</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Vertsdatamaskin</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Vertsadresse</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Det ble angitt en feil bane til mappen.</translation>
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
        <translation>Nedlastinger</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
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
        <translation>Intern lagring</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-kort</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Optisk stasjon</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Flyttbar stasjon</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Fast stasjon</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Nettverksstasjon</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM-stasjon</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Mappen Skrivebord</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Rotmappe</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Mappen Nedlastinger</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Mappen Bilder</translation>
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
        <translation>Ukjent stasjon</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Datamaskin</translation>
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
            <numerusform>Passordet kan ikke være kortere enn %n tegn.</numerusform>
            <numerusform>Passordet kan ikke være kortere enn %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Passordet du skrev inn, oppfyller ikke sikkerhetskravene!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Passordet må inneholde små og store bokstaver og tall, og bør ikke være kortere enn %n tegn.</numerusform>
            <numerusform>Passordet må inneholde små og store bokstaver og tall, og bør ikke være kortere enn %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vil du skrive inn et annet passord?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Autorisasjon</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Skriv inn brukernavn og passord</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Tilkobling med engangspassord</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Bruk lagret påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Påloggingsinformasjon:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Lagre påloggingsdata</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Passordet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Brukernavnet kan ikke være tomt.</translation>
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
        <translation>Fyrel-chat</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Send melding</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Lagre chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Tøm chat</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Brukeren %1 ble med i chatten (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Brukeren %1 forlot chatten (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 skriver...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Brukeren %1 er ikke pålogget (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Brukeren %1 er pålogget (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Ingen tilkoblede brukere (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Meldingen er for lang. Maksimal meldingslengde er %n tegn.</numerusform>
            <numerusform>Meldingen er for lang. Maksimal meldingslengde er %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-filer (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kunne ikke åpne filen for skriving.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan ikke skrive filen.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Kan ikke opprette en sikkerhetskopi i mappen «%1».</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Kan ikke opprette en sikkerhetskopi. Noen poster i databasen er skadet. Rett eller slett dem.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Kan ikke opprette en sikkerhetskopi.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Kan ikke flytte adresseboken til det nye formatet. Den gamle adresseboken endres ikke, og det gjøres et nytt forsøk ved neste oppstart. Detaljene står i loggen.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Vis dialogvinduet for valg av database.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Kan ikke åpne skjermen. Fyrel Client trenger en grafisk skrivebordsøkt.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Datamaskinnavn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Tilkoblingstid</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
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
        <translation>Den angitte ruteren er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Ruterens data er skadet. Rediger ruteren og skriv dem inn på nytt.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Den angitte ruteren er frakoblet.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Ber om tilkobling til verten...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Tilkoblingstilbud mottatt.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Feil ved forespørsel om tilkobling via ruteren.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Økten er startet.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Kobler til verten %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Kobler til verten %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Verten er ikke tilgjengelig ennå. Venter på å koble til på nytt...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Vertens versjon er nyere enn klientens versjon (%1 &gt; %2). Oppdater programmet.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Tidsavbrudd ved venting på ny tilkobling til verten.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Påloggingsinformasjon</translation>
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
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Navnet kan ikke være tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>For langt navn. Maksimal lengde på navnet er %n tegn.</numerusform>
            <numerusform>For langt navn. Maksimal lengde på navnet er %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Ugyldig brukernavn.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Brukernavnet kan ikke være tomt og kan bare inneholde bokstaver, tall og tegnene «_», «-», «.».</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Passordet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Skriv inn brukernavnet, for eksempel %1. På en datamaskin i et domene er dette en domenekonto.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>For en konto i et annet domene legger du til domenet, for eksempel %1 eller %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>For en lokal konto på en datamaskin i et domene legger du til %1 foran navnet, for eksempel %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-påloggingsinformasjon</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>OS-påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Legg til påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Rediger påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Kan ikke legge til påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Kan ikke endre påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Kunne ikke lese påloggingsinformasjonen.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Påloggingsinformasjonen er skadet. Skriv den inn på nytt.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Eksporter påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Velg påloggingsinformasjonen som skal eksporteres, og skriv inn et passord. Filen krypteres, og det samme passordet kreves for å importere den.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Fjern alle merker</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Kunne ikke lese påloggingsinformasjonen.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-påloggingsinformasjon (*.fyrel-credentials);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Eksporten er fullført.
Eksportert påloggingsinformasjon: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Kan ikke skrive filen.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Kunne ikke eksportere påloggingsinformasjonen.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Leser påloggingsinformasjonen...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Skriver filen med påloggingsinformasjon...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Importer påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Velg en fil, skriv inn passordet den ble eksportert med, og åpne den. Den avmerkede påloggingsinformasjonen importeres, og den som finnes fra før, erstattes.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Fjern alle merker</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Kan ikke lese filen.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Filen er ikke en gyldig fil med påloggingsinformasjon.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Versjonen av filformatet støttes ikke.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Kan ikke dekryptere filen med det angitte passordet.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Kunne ikke importere påloggingsinformasjonen.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-påloggingsinformasjon (*.fyrel-credentials);;Alle filer (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Finnes</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Kan ikke skrive påloggingsinformasjonen «%1». Importen ble avbrutt.
Påloggingsinformasjon lagt til: %2
Påloggingsinformasjon erstattet: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importen er fullført.
Påloggingsinformasjon lagt til: %1
Påloggingsinformasjon erstattet: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Leser filen med påloggingsinformasjon...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Importerer påloggingsinformasjonen...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Importerer påloggingsinformasjonen: %1 av %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importen ble avbrutt.
Påloggingsinformasjon lagt til: %1
Påloggingsinformasjon erstattet: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>OS-påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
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
        <translation>Logg på</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Nåværende passord:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekreft passord:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nytt passord:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Skriv inn det nåværende passordet.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Passordet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Passordene samsvarer ikke.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Eksporter påloggingsinformasjon...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Importer påloggingsinformasjon...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Legg til påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Rediger påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Slett påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil slette påloggingsinformasjonen «%1»?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Kan ikke slette påloggingsinformasjonen.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Kunne ikke lese data. Listen kan være utdatert.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Lås verktøylinjen</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Automatisk størrelse</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Automatisk vindusstørrelse</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Bytt til fullskjermmodus eller tilbake</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Automatisk rulling</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Send tastekombinasjoner</translation>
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
        <translation>Avansert meny</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Lagre skjermbilde...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Strømstyring</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logg av bruker</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformasjon</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Lukk økt</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Tilpass vindu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimer vindu</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Start på nytt (sikker modus)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Start på nytt i sikker modus</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Lim inn utklippstavlen som tastetrykk</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start opptak</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Oppgavebehandling</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Tastekombinasjoner</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Send tastekombinasjon</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Bytt økt</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Valg av oppløsning</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stopp opptak</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Er du sikker på at du vil slå av den eksterne datamaskinen?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Er du sikker på at du vil starte den eksterne datamaskinen på nytt?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Er du sikker på at du vil starte den eksterne datamaskinen på nytt i sikker modus?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Er du sikker på at du vil avslutte brukerøkten på den eksterne datamaskinen?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Er du sikker på at du vil låse brukerøkten på den eksterne datamaskinen?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Er du sikker på at du vil kjøre «%1» på den eksterne datamaskinen?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekreftelse</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Vent på vert</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Økt %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Økt %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Økten ble satt på pause av en ekstern bruker</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Økten er midlertidig utilgjengelig</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Økten er permanent utilgjengelig</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Venter på at den eksterne brukeren skal bekrefte skjermopptak</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Skjermen på den eksterne enheten er låst</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Feil ved mottak av videostrøm: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Ugyldig brukernavn eller passord.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Passordet er utløpt.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Kontoen er sperret.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Kontoen er deaktivert.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG-bilde (*.png);;BMP-bilde (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Kunne ikke lagre bildet</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Kan ikke kjøre skriptet på den eksterne datamaskinen.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Et annet skript kjører på den eksterne datamaskinen. Vent til det er ferdig, og prøv igjen.</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt operasjon</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Gjenopprett standardverdier</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Lagre alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja til alle</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nei til alle</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Ingen pålogget bruker</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Ugyldig forespørsel</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Ugyldig mappe- eller filnavn</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Finner ikke banen</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Banen finnes allerede</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Fant ingen stasjoner</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken er full</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Kunne ikke åpne filen for lesing</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Kunne ikke opprette eller erstatte filen</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Kunne ikke skrive til filen</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Kunne ikke lese filen</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Stasjonen er ikke klar</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Ukjent feilkode</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>En bane i de valgte mappene er lengre enn %L1 tegn.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>De valgte mappene inneholder mer enn %L1 filer og mapper.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Navnene i de valgte mappene utgjør til sammen mer enn %L1 tegn.</translation>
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
        <translation>Endret</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Navnet kan ikke inneholde tegnene %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Gå til overordnet mappe (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Oppdater (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Opprett en ny mappe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Slett valgte objekter (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Send valgte objekter (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Kunne ikke hente listen over stasjoner: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Kunne ikke hente listen over filer: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Kunne ikke opprette mappen: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Kunne ikke gi elementet nytt navn: %1</translation>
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
        <translation>S&amp;lett	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Opprett mappe</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Mappenavnet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Navnet inneholder ugyldige tegn.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Er du sikker på at du vil slette de valgte elementene?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Sletting av filer</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Gjeldende oppgave:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Oppretter en liste over filer som skal slettes...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Sletter:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Avbryt sletting av filer.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Sletter elementer.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Det oppstod en feil under henting av fillisten: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Kunne ikke slette «%1»: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Hopp over alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt operasjon</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Gjeldende oppgave:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Oppretter en liste over filer som skal kopieres...</translation>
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
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Element:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Avbryt overføring av filer.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Kopierer elementer.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Hopp over alle</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Erstatt alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt operasjon</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Det oppstod en feil under oppbygging av filkøen for kopiering</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Kunne ikke opprette mappen «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Kunne ikke opprette filen «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Kunne ikke åpne filen «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Kunne ikke skrive filen «%1»: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Ikke nok ledig plass på disken til «%1»</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Kunne ikke lese filen «%1»: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Ukjent feiltype under kopiering av filer</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Lokal datamaskin</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Ekstern datamaskin</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Øktfeil: %1</translation>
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
            <numerusform>%n dager</numerusform>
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
            <numerusform>%n minutt</numerusform>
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
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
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
        <translation>Ruterens data er skadet. Rediger ruteren og skriv dem inn på nytt.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Verten nås via en ruter, men ingen ruter er angitt. Legg til en ruter eller skriv inn vertens adresse i stedet for ID-en.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Kunne ikke lese ruteren.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Ruteren er slått av. Slå den på i ruterinnstillingene for å koble til denne verten.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Verten har en feil adresse.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Vert-ID</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Datamaskinnavn</translation>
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
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Siste tilkobling</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Sist endret</translation>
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
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Verten har ikke rapportert telemetri ennå.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Vertens telemetri kunne ikke leses.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Vertens telemetri har et nyere format. Oppdater klienten for å vise den.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Navnet kan ikke være tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>For langt navn. Maksimal lengde på navnet er %n tegn.</numerusform>
            <numerusform>For langt navn. Maksimal lengde på navnet er %n tegn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>For lang kommentar. Maksimal lengde på kommentaren er %n tegn.</numerusform>
            <numerusform>For lang kommentar. Maksimal lengde på kommentaren er %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Det ble angitt en ugyldig vertsadresse.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Brukernavnet kan ikke være tomt og kan bare inneholde bokstaver, tall og tegnene «_», «-», «.».</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Skriv inn både brukernavn og passord, eller la begge stå tomme.</translation>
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
        <translation>Legg til gruppe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Rediger gruppe</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Kunne ikke lese gruppen.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Kunne ikke lese listen over grupper.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalt</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Det finnes allerede en gruppe med dette navnet i den valgte overordnede gruppen.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Kan ikke legge til gruppen</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Kan ikke endre gruppen</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Kunne ikke lese data. Listen kan være utdatert.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Vert</translation>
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
        <translation>Adresse / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Vertsnavn, IP-adresse eller ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Bruk lagret påloggingsinformasjon</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Påloggingsinformasjon:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Legg til vert</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Rediger vert</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Kunne ikke lese listen over påloggingsinformasjon.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Kunne ikke lese listen over profiler.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Kunne ikke lese data fra den lokale databasen.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Det finnes allerede en vert med dette navnet i den valgte gruppen.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Kan ikke legge til verten</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Kan ikke endre verten</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Kunne ikke lese listen over grupper.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalt</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Kunne ikke hente vertsinformasjon fra den lokale databasen.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Vertens data er skadet. Skriv dem inn på nytt.</translation>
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
        <translation>Adresse / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Siste tilkobling</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Hoppet over</translation>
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
        <translation>Fil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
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
        <translation>Økttype</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Verktøylinje</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Hurtigtilkobling...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Påloggingsinformasjon...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profiler...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Innstillinger...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-kobling</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Bytt database...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Alltid øverst</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Søkefelt</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Store ikoner</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Åpne økter i faner</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Nettbasert hjelp...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Administrasjon</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Er du sikker på at du vil lukke programmet?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Lukk alle økter for å bytte database.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Lukk alle dialogvinduer for å bytte database.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Lukk alle økter for å låse programmet.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Lukk alle dialogvinduer for å låse programmet.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Innstillingene har endringer som ikke er lagret. Vil du låse programmet uten å lagre?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Innstillingene har endringer som ikke er lagret. Vil du bytte database uten å lagre?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Innstillingene har endringer som ikke er lagret. Vil du lukke programmet uten å lagre?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>MCP-koblingen brukes allerede av et annet vindu i programmet.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Kan ikke slå på MCP-koblingen.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Ukjent program</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP-kobling. Tilkoblet: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - KI er tilkoblet</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Kan ikke åpne en nettleser. Netthjelpen finnes på:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Legg til gruppe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Slett gruppe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Rediger gruppe</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Endre passord</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Tøm hendelser</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Legg til vert</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Slett vert</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Rediger vert</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Kopier vert</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformasjon</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Legg til område</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Rediger område</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Slett område</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Legg til bruker</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Rediger bruker</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Slett bruker</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Godkjenn</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Lagre...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Last inn på nytt</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Opprett sikkerhetskopi...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Gjenopprett fra sikkerhetskopi...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Oppdater status automatisk</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Slett verter</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel-sikkerhetskopi (*.fyrel-backup);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Eksporten er fullført.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Ruteren ble eksportert</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Eksporterte ruterverter: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Eksporterte lokale grupper: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Eksporterte lokale verter: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Eksportert påloggingsinformasjon: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Eksporterte profiler: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importen er fullført.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Ruteren ble importert</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Importerte ruterverter: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Importerte lokale grupper: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Importerte lokale verter: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Importert påloggingsinformasjon: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Importerte profiler: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Kan ikke skrive filen.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Noen poster i databasen er skadet. Rett eller slett dem, og prøv igjen.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Kunne ikke opprette sikkerhetskopien.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Kan ikke lese filen.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Filen er ikke en gyldig sikkerhetskopi.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Versjonen av filformatet støttes ikke.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Kan ikke dekryptere filen med det angitte passordet.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Sikkerhetskopien inneholder ingen data, så ingenting ble endret.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Kunne ikke gjenopprette fra sikkerhetskopien.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Alt som er lagret nå, slettes og erstattes med innholdet i sikkerhetskopien. De synkroniserte dataene på ruteren og på de andre enhetene til kontoen som er lagret i sikkerhetskopien, erstattes også. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Alt som er lagret nå, slettes og erstattes med innholdet i sikkerhetskopien. Vil du fortsette?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Databasen er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Opprett sikkerhetskopi</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Gjenopprett fra sikkerhetskopi</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Sikkerhetskopien ble laget på en annen installasjon. Skriv inn hovedpassordet som ble brukt der.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Vertens data er skadet. Rediger verten og skriv dem inn på nytt.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Kunne ikke hente vertsinformasjon fra den lokale databasen.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(kopi)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Kunne ikke legge til verten i den lokale databasen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil slette verten «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Er du sikker på at du vil slette %Ln vert?</numerusform>
            <numerusform>Er du sikker på at du vil slette %Ln verter?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Kan ikke fjerne verten</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Kunne ikke slette %n av de valgte vertene.</numerusform>
            <numerusform>Kunne ikke slette %n av de valgte vertene.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil slette området «%1»?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Kunne ikke slette området.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Er du sikker på at du vil slette gruppen «%1»? Verter som er tilordnet denne gruppen eller undergruppene, flyttes til roten av området.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Kunne ikke slette gruppen.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Økttypen «%1» er ikke tilgjengelig for Hurtigstøtte.</translation>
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
        <translation>Kontrollerer sikkerhetskopien: %1 av %2 poster</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Leser adresseboken...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Leser adresseboken: %1 av %2 poster</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Leser filen...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Skriver adresseboken...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Skriver filen...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Slettet %1 av %2 verter...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Slettingen ble avbrutt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln av de valgte vertene ble slettet.</numerusform>
            <numerusform>%Ln av de valgte vertene ble slettet.</numerusform>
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
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekreftelse</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt operasjon</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Gjenopprett standardverdier</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Lagre alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja til alle</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nei til alle</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Kunne ikke koble til reléserveren</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Vert-ID</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Vertsadresse</translation>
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
        <translation>Varighet</translation>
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
        <translation>Systemets inaktive prosess</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Ukjent prosess</translation>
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
        <translation>Skrivebordsfunksjoner</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Aktiver lyd</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Aktiver utklippstavle</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Vis formen på den eksterne pekeren</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Vis posisjonen til den eksterne pekeren</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Deaktiver skrivebordseffekter</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Deaktiver skrivebordsbakgrunn</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Lås datamaskinen ved frakobling</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Blokker ekstern inndata</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Send tastekombinasjoner</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Skrivebordsskjerm</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Foretrukket oppløsning:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Skaler bildet til vindusstørrelsen på vertssiden</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Skrivebordsopptak</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Start opptak av økter automatisk ved tilkobling</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Lagringsbane:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP-tilkoblinger</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Tillat direkte tilkoblinger</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Tillat UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Tillat PCP-protokollen</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Tillat NAT-PMP-protokollen</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Tillat UPnP-protokollen</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Legg til profil...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Gi profilen nytt navn...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Slett profil</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Navnet kan ikke være tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>For langt navn. Maksimal lengde på navnet er %n tegn.</numerusform>
            <numerusform>For langt navn. Maksimal lengde på navnet er %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Det finnes allerede en profil med dette navnet.</translation>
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
        <translation>Middels</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høy</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Legg til profil</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Kan ikke legge til profilen.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Kunne ikke lese profilen.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Gi profilen nytt navn</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Kan ikke gi profilen nytt navn.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil slette profilen «%1»?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Kan ikke slette profilen.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Velg bane</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Kunne ikke lese listen over profiler.</translation>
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
        <translation>Kan ikke lagre profilen.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Profilen er skadet. Rett eller slett den.</translation>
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
        <translation>Fullfører før programmet avsluttes...</translation>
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
        <translation>Hurtigtilkobling</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Vertsnavn, IP-adresse eller ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Det ble angitt en ugyldig vertsadresse.</translation>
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
        <translation>Tilkoblingstid</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Poolstørrelse</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Datamaskinnavn</translation>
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
        <translation>Ruteren %1 utførte ikke tofaktorautentisering. Pålogging er ikke mulig.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Pålogget som en annen bruker. Datasynkroniseringen er slått av.</translation>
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
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Klientens adresse eller datamaskinnavn</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>Vertens ID, datamaskinnavn eller adresse</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Tilbakestill filter</translation>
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
        <translation>Neste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer per side:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Alle økttyper</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n oppføring</numerusform>
            <numerusform>%n oppføringer</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kunne ikke åpne filen for skriving.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan ikke skrive filen.</translation>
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
        <translation>Neste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer per side:</translation>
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
        <translation>Er du sikker på at du vil koble fra klienten «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Er du sikker på at du vil koble fra %n klient?</numerusform>
            <numerusform>Er du sikker på at du vil koble fra %n klienter?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Kunne ikke koble fra %n av de valgte klientene.</numerusform>
            <numerusform>Kunne ikke koble fra %n av de valgte klientene.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kunne ikke åpne filen for skriving.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan ikke skrive filen.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Hendelseshistorikken er tømt.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Datasynkroniseringen tilbakestilles etter tilkobling til ruteren %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Kobler til ruteren %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>For mange mislykkede forsøk. Ruteren %1 godtar koder igjen om omtrent %2 min.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Koden ble ikke godtatt av ruteren %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Ruteren %1 venter på en tofaktorkode.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Tilkoblingen til ruteren %1 er opprettet.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Versjonen av ruteren %1 er nyere enn klientens versjon (%2 &gt; %3). Oppdater klienten.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Nettverksfeil: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Koblet fra ruteren %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Datasynkronisering er slått på.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Synkroniseringsnøkkelen kan ikke åpnes med kontoens passord. Logg på med det nåværende passordet på en enhet som allerede er synkronisert.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Synkroniseringsfeil: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Ruteren returnerte et ugyldig svar på synkroniseringen.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Synkroniseringen stoppet på grunn av en feil på denne enheten.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Kan ikke lagre brukeren for ruteren %1. Datasynkronisering fungerer ikke i denne tilkoblingen.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Ruteren avviste forespørselen.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Ukjent intern feil.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Ugyldig oppførings-ID.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Ugyldige data ble sendt.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Det finnes allerede en post med det angitte navnet.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Finner ikke posten. Listen kan være utdatert.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Ingen tilgang.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Dataene på ruteren er endret. Oppdater listen og prøv igjen.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Tilkoblingen til ruteren ble brutt.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Verten med den angitte ID-en er ikke tilkoblet.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Ingen reléer er tilgjengelige, eller nøkkelpoolen er tom.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>For mange tilkoblingsforespørsler. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Grensen for antall poster er nådd.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Ukjent feiltype.</translation>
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
        <translation>Legg til gruppe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Rediger gruppe</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Kunne ikke hente listen over grupper.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Gruppenavnet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Ukjent intern feil.</translation>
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
        <translation>Neste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer per side:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n vert</numerusform>
            <numerusform>%n verter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Vertsegenskaper</translation>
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
        <translation>Bruk lagret påloggingsinformasjon</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Påloggingsinformasjon:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Kunne ikke lese listen over profiler.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Kunne ikke lese listen over påloggingsinformasjon.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Kunne ikke lese vertens påloggingsinformasjon.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Vertens påloggingsinformasjon er skadet. Skriv den inn på nytt.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Kunne ikke hente listen over områder.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Ikke tilordnet</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Kunne ikke hente listen over grupper.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Skriv inn både brukernavn og passord, eller la begge stå tomme.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Kunne ikke lagre påloggingsinformasjonen.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Kunne ikke lagre profilen.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>Vert-ID</translation>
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
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Tilbakestill filter</translation>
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
        <translation>Neste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer per side:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Alle områder</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Ikke i noe område</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n vert</numerusform>
            <numerusform>%n verter</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil koble fra verten «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Er du sikker på at du vil koble fra %n vert?</numerusform>
            <numerusform>Er du sikker på at du vil koble fra %n verter?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Kunne ikke koble fra %n av de valgte vertene.</numerusform>
            <numerusform>Kunne ikke koble fra %n av de valgte vertene.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n vert slettes.</numerusform>
            <numerusform>%n verter slettes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Sletting av en vert fører til at hele konfigurasjonen for tilkobling til ruteren slettes, og programmet avinstalleres på verten. Denne handlingen kan ikke angres. Er du sikker på at du vil gjøre dette?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Kunne ikke fjerne %n av de valgte vertene.</numerusform>
            <numerusform>Kunne ikke fjerne %n av de valgte vertene.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Kunne ikke se etter oppdateringer på %n av de valgte vertene.</numerusform>
            <numerusform>Kunne ikke se etter oppdateringer på %n av de valgte vertene.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kunne ikke åpne filen for skriving.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan ikke skrive filen.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Ruteren sendte %1 rader for en side på %2; bare de første %2 vises.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil koble fra motparten «%1»?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil koble fra reléet «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Er du sikker på at du vil koble fra %n relé?</numerusform>
            <numerusform>Er du sikker på at du vil koble fra %n reléer?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Kunne ikke koble fra %n av de valgte reléene.</numerusform>
            <numerusform>Kunne ikke koble fra %n av de valgte reléene.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kunne ikke åpne filen for skriving.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan ikke skrive filen.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Ruteren godtok det nye passordet, men posten ble ikke oppdatert.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Ruteren bekreftet ikke endringen. Det lagrede passordet er uendret; hvis ruteren tok i bruk endringen, logger du på med det nye.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Ruteren venter på en tofaktorkode.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Skriv inn kode</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dato og klokkeslett</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Hendelse</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Tofaktorautentisering er blokkert etter for mange mislykkede forsøk.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Tofaktorautentisering må konfigureres for denne ruteren.</translation>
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
        <translation>Neste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer per side:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Hvis du godkjenner en vert, får den permanent tilgang til ruteren. Er du sikker på at du vil godkjenne verten «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Hvis du godkjenner verter, får de permanent tilgang til ruteren. Er du sikker på at du vil godkjenne %n vert?</numerusform>
            <numerusform>Hvis du godkjenner verter, får de permanent tilgang til ruteren. Er du sikker på at du vil godkjenne %n verter?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Kunne ikke godkjenne verten.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Kunne ikke godkjenne %n av de valgte vertene.</numerusform>
            <numerusform>Kunne ikke godkjenne %n av de valgte vertene.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Brukeregenskaper</translation>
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
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Passord (gjenta):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Tilgangsnivå:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Deaktiver brukerkonto</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Tilbakestill tofaktorautentisering</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Økter</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Pålogget</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Siste aktivitet</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logg av</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Logg av alle</translation>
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
        <translation>Aldri</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Kunne ikke hente listen over brukere.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Brukeren ble slettet fra en annen konsoll.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Dobbeltklikk for å endre</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Ruteren beholder den lagrede e-postadressen: en adresse kan endres, men ikke fjernes.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>E-postadressen er ugyldig.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Brukernavnet kan ikke være tomt og kan bare inneholde bokstaver, tall og tegnene _, -, ., @. Det kan ikke bestå av bare sifre.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Passordene du skrev inn, samsvarer ikke.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Passordet kan ikke være lengre enn %n tegn.</numerusform>
            <numerusform>Passordet kan ikke være lengre enn %n tegn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Passordet kan ikke være kortere enn %n tegn.</numerusform>
            <numerusform>Passordet kan ikke være kortere enn %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Passordet du skrev inn, oppfyller ikke sikkerhetskravene!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Passordet må inneholde små og store bokstaver og tall, og bør ikke være kortere enn %n tegn.</numerusform>
            <numerusform>Passordet må inneholde små og store bokstaver og tall, og bør ikke være kortere enn %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vil du skrive inn et annet passord?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Ukjent intern feil under oppretting eller endring av en bruker.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Brukernavnet du skrev inn, finnes allerede.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Tilbakestilling av tofaktorautentisering logger deg av alle økter og krever ny registrering ved neste pålogging. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Tilbakestilling av tofaktorautentisering logger denne brukeren av alle økter og krever ny registrering ved neste pålogging. Vil du fortsette?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Tokenet for den gjeldende økten din.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Dette er tokenet for den gjeldende økten din. Hvis du tilbakekaller det, blir du koblet fra. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Er du sikker på at du vil logge denne brukeren av denne økten?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Er du sikker på at du vil logge denne brukeren av alle økter?</translation>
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
        <translation>Neste side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementer per side:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Kunne ikke hente listen over brukere.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n bruker</numerusform>
            <numerusform>%n brukere</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Du kan ikke slette en innebygd bruker.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil slette brukeren «%1»?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Kunne ikke hente listen over områder.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Området ble slettet fra en annen konsoll.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Kunne ikke hente listen over brukere.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Områdenavnet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Det finnes allerede et område med det angitte navnet.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Området ble endret fra en annen konsoll. Listene oppdateres – kontroller endringene og lagre på nytt.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Er du sikker på at du vil fjerne verten fra området?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Områdeegenskaper</translation>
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
        <translation>Tilgang</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Tilgjengelige brukere</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Neste side</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Gi tilgang til den valgte brukeren</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Tilbakekall tilgang for den valgte brukeren</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Brukere med tilgang</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Verter</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Ikke-tilordnede verter</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Flytt den valgte verten til området</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Fjern den valgte verten fra området</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Verter i området</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Skriptet kjører...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Skriptet er ferdig.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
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
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Neste side</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Ruter</translation>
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
        <translation>Søker…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>mer enn %L1 resultater</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Skjerm %1 (primær)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Skjerm %1</translation>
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
        <translation>Venter på å fortsette</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Venter på pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Satt på pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kjører</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Venter på start</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Venter på stopp</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Start ved behov</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Start ved oppstart</translation>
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
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformasjon</translation>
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
        <translation>Innstillingene har endringer som ikke er lagret. Vil du installere oppdateringen uten å lagre?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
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
        <translation>Visningsnavn ved tilkobling:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Skriv inn et navn eller la feltet stå tomt</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Be om bekreftelse når programmet lukkes</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Ruter</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Ruterens data er skadet. Skriv dem inn på nytt.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Vertsnavn eller IP-adresse</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Tilgangsnivå:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Synkroniser data</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Tilbakestill synkronisering...</translation>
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
        <translation>Sikkerhetskopiering</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Opprett sikkerhetskopier ved oppstart av programmet</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Behold sikkerhetskopier i:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Lås etter inaktivitet:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Lås opp automatisk ved oppstart</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Endre hovedpassord...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Lagre innstillinger</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-kobling</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Tillat bruk av MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Legg til denne kommandoen i MCP-serverne til KI-programmet:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Tillatte økttyper</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Bekreft handlinger automatisk</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Tillat pålogging med lagret påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdatering</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Se etter oppdateringer ved oppstart</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Oppdateringskanal:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Oppdateringsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Offentlig nøkkel:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Endre oppdateringsserver...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Innstillingene har endringer som ikke er lagret. Vil du lukke fanen uten å lagre?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 uke</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 uker</translation>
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
        <translation>Ikke lås</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutt</translation>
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
        <translation>Velg bane</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Kunne ikke lagre innstillingene.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Det nye språket tas i bruk når programmet startes på nytt.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Kunne ikke lese ruteren.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Det ble angitt en ugyldig ruteradresse.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Brukernavnet kan ikke være tomt og kan bare inneholde bokstaver, tall og tegnene _, -, . (punktum).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Passordet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Kunne ikke lagre ruteren.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>De synkroniserte dataene på denne enheten sendes til lagringsområdet for kontoen «%1». Vil du fortsette?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>De synkroniserte dataene på ruteren og på kontoens andre enheter erstattes med dataene på denne enheten. Vil du tilbakestille synkroniseringen?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Kunne ikke tilbakestille synkroniseringen.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Lås opp automatisk</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Skriv inn hovedpassordet for å låse opp programmet automatisk ved oppstart.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Ugyldig hovedpassord.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Kan ikke låse opp databasen.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Kan ikke slå på automatisk opplåsing.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Endre hovedpassord</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Skriv inn det nåværende passordet ditt og velg et nytt.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Ugyldig nåværende passord.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Noen poster i databasen er skadet. Rett eller slett dem, og prøv igjen.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Kan ikke endre passordet.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Innstillingene tas i bruk når programmet startes på nytt.</translation>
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
        <translation>Kan ikke lese proxyinnstillingene.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Det ble angitt en ugyldig proxyadresse.</translation>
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
        <translation>Kunne ikke lese data. Listen kan være utdatert.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Passordet kan ikke være kortere enn %n tegn.</numerusform>
            <numerusform>Passordet kan ikke være kortere enn %n tegn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Passordet kan ikke være lengre enn %n tegn.</numerusform>
            <numerusform>Passordet kan ikke være lengre enn %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Passordet du skrev inn, oppfyller ikke sikkerhetskravene!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Passordet må inneholde små og store bokstaver og tall, og bør ikke være kortere enn %n tegn.</numerusform>
            <numerusform>Passordet må inneholde små og store bokstaver og tall, og bør ikke være kortere enn %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Vil du skrive inn et annet passord?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil slette gruppen «%1»?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Kan ikke fjerne gruppen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Endre passord</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Endrer passordet. Venter på at økten skal logge på igjen...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Kunne ikke flytte gruppen.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Det finnes allerede en gruppe med dette navnet i den valgte overordnede gruppen.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Det finnes allerede en vert med dette navnet i den valgte gruppen.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Kunne ikke flytte verten til den valgte gruppen.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n av de valgte vertene ble ikke flyttet fordi det allerede finnes verter med samme navn i den valgte gruppen.</numerusform>
            <numerusform>%n av de valgte vertene ble ikke flyttet fordi det allerede finnes verter med samme navn i den valgte gruppen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Kunne ikke flytte %n av de valgte vertene.</numerusform>
            <numerusform>Kunne ikke flytte %n av de valgte vertene.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Kunne ikke flytte vertene til den valgte gruppen.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Ruteren sendte %1 områder; bare de første %2 vises.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Ruteren sendte %1 grupper i området «%2»; bare de første %3 vises.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Flytt verter</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Flyttet %1 av %2 verter...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Flyttingen ble avbrutt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln av de valgte vertene ble flyttet.</numerusform>
            <numerusform>%Ln av de valgte vertene ble flyttet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Ruterens områder inneholder til sammen mer enn %1 grupper; gruppene i %2 områder vises ikke fullstendig.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>Ruter</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>Tilgangslogg</translation>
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
        <translation>Godkjente verter</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Hurtigstøtte</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Reléer</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Ikke godkjente verter</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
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
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Utgiver</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Søk med Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Prosessnavn</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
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
        <translation>Ekstern adresse</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Ekstern port</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Enhets-ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Søk med Google</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Oppstartstype</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Kjørbar fil</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Neste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Siste</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Hendelsestype</translation>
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
        <translation>Hendelses-ID</translation>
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
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Filbane</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Antall låser</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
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
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrikk</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Oppstartstype</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Kjørbar fil</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopier rad</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopier navn</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopier verdi</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Lagre (Ctrl+S)</translation>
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
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Oppdater (F5)</translation>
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
        <translation>Kunne ikke lagre filen: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Maskinvare</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prosessor</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Stasjoner</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Skjermkort</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Skjermer</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Skrivere</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Strømalternativer</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvare</translation>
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
        <translation>Prosesser</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lisenser</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Nettverkskort</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Rutetabell</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Tilkoblinger</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Nettverksressurser</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Åpne filer</translation>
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
        <translation>Hendelseslogger</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Brukergrupper</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Verten sendte en liste med mer enn %1 oppføringer; bare de første %1 vises.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Verten sendte lister med mer enn %1 oppføringer; bare de første %1 i hver vises.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Verten sendte lister som er lengre enn denne siden beholder; bare de første oppføringene i hver vises.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Verten sendte en tekst som er lengre enn %1; bare begynnelsen vises.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Verten sendte %1 tekster som er lengre enn %2; bare begynnelsen av hver vises.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Prosessoregenskaper</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Hurtigbuffere</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Instruksjonssett</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Sikkerhetsfunksjoner</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Strømstyringsfunksjoner</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualiseringsfunksjoner</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Andre funksjoner</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakker</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fysiske kjerner</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logiske kjerner</translation>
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
        <translation>L%1-datahurtigbuffer</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1-instruksjonshurtigbuffer</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-hurtigbuffer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assosiativitet</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Fullt assosiativ</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-veis</translation>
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
        <translation>Sett</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Delt av</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 tråder</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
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
        <translation>Hovedkort</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Kabinett</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Prosessorer</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Hurtigbuffere</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Portkontakter</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systemspor</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Innebygde enheter</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-strenger</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Konfigurasjonsalternativer</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Minnematriser</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Minneenheter</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Minnefeil</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Minnematriseadresser</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Minneenhetsadresser</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Spenningsfølere</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Kjøleenheter</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Temperaturfølere</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Strømfølere</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Systemoppstart</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Tilleggsinformasjon</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-enhet</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Tilleggsinformasjon om prosessoren</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Fastvareoversikt</translation>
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
        <translation>Kabinett %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Prosessor %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-hurtigbuffer</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Spor %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Enhet %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Matrise %1</translation>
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
        <translation>Føler %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Oppføring %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Fastvare %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Utgivelsesdato</translation>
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
        <translation>Revisjon</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Fastvarerevisjon</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produsent</translation>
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
        <translation>Inventarnummer</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Plassering i kabinettet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Vertskort</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Krever datterkort</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Avtakbar</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Utskiftbar</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Kan byttes under drift</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Lås finnes</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-nummer</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Tilstand ved oppstart</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Tilstand for strømforsyning</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Termisk tilstand</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Sikkerhetsstatus</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Strømledninger</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installert</translation>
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
        <translation>Sokkelbetegnelse</translation>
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
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spenning</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Ekstern klokke</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maks. hastighet</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Gjeldende hastighet</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Antall kjerner</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Aktiverte kjerner</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Antall tråder</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Aktiverte tråder</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Delenummer</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-biters støtte</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Flerkjerne</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Maskinvaretråd</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Kjørebeskyttelse</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Forbedret virtualisering</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Strøm-/ytelseskontroll</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Installert størrelse</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maksimal størrelse</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Driftsmodus</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-type</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Støttede SRAM-typer</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Type feilretting</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assosiativitet</translation>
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
        <translation>Aktivert</translation>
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
        <translation>Intern kontakttype</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Ekstern betegnelse</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Ekstern kontakttype</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Betegnelse</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Databussbredde</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Gjeldende bruk</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Bussadresse</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V levert</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V levert</translation>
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
        <translation>Hot plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-signal</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurkasjon</translation>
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
        <translation>Alternativ %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Feilretting</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maksimal kapasitet</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Antall enheter</translation>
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
        <translation>Typedetalj</translation>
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
        <translation>Konfigurert hastighet</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Total bredde</translation>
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
        <translation>Minimumsspenning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maksimumsspenning</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Konfigurert spenning</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Fastvareversjon</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Ikke-flyktig størrelse</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Flyktig størrelse</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Hurtigbufferstørrelse</translation>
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
        <translation>Operasjon</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Leverandørsyndrom</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Minnematriseadresse</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Enhetsadresse</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matrise</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Startadresse</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Sluttadresse</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partisjonsbredde</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Radposisjon i partisjon</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Interleave-posisjon</translation>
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
        <translation>C</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>Nominell verdi</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maksimal verdi</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimal verdi</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranse</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Nøyaktighet</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Kjøleenhetsgruppe</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nominell hastighet</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Oppstartsstatus</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Referert håndtak</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Referert forskyvning</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Leverandør-ID</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Spesifikasjonsversjon</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Kan konfigureres av fastvare</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Kan konfigureres av programvare</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Kan konfigureres av OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prosessor</translation>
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
        <translation>Versjonsformat</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Laveste støttede versjon</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID-format</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildestørrelse</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Kan oppdateres</translation>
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
        <translation>SMBIOS-versjon</translation>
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
        <translation>Venter på å fortsette</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Venter på pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Satt på pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kjører</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Venter på start</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Venter på stopp</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Start ved behov</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Start ved oppstart</translation>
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
        <translation>Bane</translation>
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
        <translation>Fastvarerevisjon</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Busstype</translation>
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
        <translation>Rotasjonshastighet</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Hurtigbufferstørrelse</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Avtakbar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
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
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Vellykket overvåking</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Mislykket overvåking</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Verten sendte flere hendelser enn de %1 som ble bedt om; bare de første %1 vises.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Eier</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisasjon</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Produktnøkkel</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Lisensversjon</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Lisenstype</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Ukjent felt</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Fullt navn</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Passordet er utløpt</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Passordet utløper ikke</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Siste pålogging</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldri</translation>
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
        <translation>Skjermnavn</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Produsentnavn</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Skjerm-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-versjon</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Produksjonsdato</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Uke %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildestørrelse</translation>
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
        <translation>Oppløsning</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Horisontal frekvens</translation>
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
        <translation>Pikselklokke</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maks. pikselklokke</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Type inngangssignal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Støttede funksjoner</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Støttede videomoduser</translation>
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
        <translation>Ukjent</translation>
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
        <translation>Grensesnittype</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Tilkoblingshastighet</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP aktivert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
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
        <translation>Lokal bane</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Gjeldende bruk</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maks. antall bruk</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Ubegrenset</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Enhetsnavn</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produsent</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Produksjonsdato</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Unik ID</translation>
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
        <translation>Designkapasitet</translation>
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
        <translation>Kapasitet ved full lading</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Slitasje</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Gjeldende kapasitet</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spenning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lader</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisk</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Lader ut</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Koblet til strømnettet</translation>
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
        <translation>Batterinivå i prosent</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Full batteritid</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Gjenværende batteritid</translation>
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
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høy</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Ingen batteri</translation>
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
        <translation>Nei</translation>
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
        <translation>Ressursnavn</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Antall jobber</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Ukjent prosess</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Systemets inaktive prosess</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Venter på å fortsette</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Venter på pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Satt på pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kjører</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Venter på start</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Venter på stopp</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Start ved behov</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Start ved oppstart</translation>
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
        <translation>Attributt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Dårligste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Terskel</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Rå</translation>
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
        <translation>Helsedata</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ikke tilgjengelig</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Ukjent attributt</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Alltid bestått</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Verdien er normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Advarsel. Verdien tyder på snarlig feil</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Advarsel. Verdien er ikke normal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Reservekapasiteten er under terskelen</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Temperaturen er utenfor driftsområdet</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Påliteligheten er redusert</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Mediet er i skrivebeskyttet modus</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Sikkerhetskopienheten for flyktig minne har sviktet</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Området for vedvarende minne er upålitelig</translation>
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
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Temperaturføler %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Tilgjengelig reserve</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Terskel for tilgjengelig reserve</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Prosent brukt</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Data lest</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Data skrevet</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Lesekommandoer fra vert</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Skrivekommandoer fra vert</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Kontrollerens opptatt-tid</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Strømsykluser</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Driftstid</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Usikre avslåinger</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Mediefeil</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Oppføringer i feilloggen</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tid ved varseltemperatur</translation>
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
        <translation>Domene</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Arbeidsgruppe</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Oppetid</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Datamaskin</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Vertsversjon</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Klientversjon</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Ruterversjon</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Fyrel-informasjon</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkitektur</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Lisensnøkkel</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Installasjonsdato</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Siste bruker</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produsent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Hovedkort</translation>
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
        <translation>Kjerner</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Tråder</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prosessor</translation>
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
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installert</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 ledig)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logiske stasjoner</translation>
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
        <translation>Brikketype</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC-type</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Buss %1, enhet %2, funksjon %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Minnestørrelse</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Brukt minne</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Størrelse på delt minne</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Brukt delt minne</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Minnefrekvens</translation>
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
        <translation>Driverversjon</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Driverleverandør</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Drivermodell</translation>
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
        <translation>Viftehastighet</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maksimal viftehastighet</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Strømforbruk</translation>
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
        <translation>Systeminformasjon</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Oppgavebehandling</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Prosesser</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Prosess-ID</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Minne (privat arbeidssett)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Minne (arbeidssett)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Minne (maks. arbeidssett)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Minne (endring i arbeidssett)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Tråder</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Bildebane</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Avslutt oppgave</translation>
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
        <translation>Oppstartstype</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Klientnavn</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Øktnavn</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logg av bruker</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middels</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Prosesser: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU-belastning: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Fysisk minne: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Vil du virkelig avslutte prosessen «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Vil du virkelig koble fra økten til brukeren «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Vil du virkelig avslutte økten til brukeren «%1»?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Oppdateringshastighet</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Brudd på kommunikasjonsprotokollen.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Feil brukernavn eller passord.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Kryptografifeil (kryptering eller dekryptering av meldingen mislyktes).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Den angitte økttypen er ikke tillatt for brukeren.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Versjonen av programmet du kobler til, er eldre enn den laveste støttede versjonen.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Det oppstod en nettverksfeil (f.eks. ble nettverkskabelen koblet fra ved et uhell).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Tilkoblingen ble avvist av motparten (eller tidsavbrudd).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Den eksterne verten lukket tilkoblingen.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Finner ikke vertsadressen.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Tidsavbrudd for socketoperasjonen.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Den angitte adressen er allerede i bruk og ble satt som eksklusiv.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Den angitte adressen tilhører ikke verten.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Proxyserveren krever autentisering, eller påloggingsinformasjonen er feil.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Proxyserveren avviste tilkoblingen eller sendte et ugyldig svar.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Proxyserveren kunne ikke koble til målverten.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Det oppstod en ukjent feil.</translation>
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
        <translation>Tjenesteoppstarter siste 7 dager</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Oppdateringskanal</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Oppdateringsserver</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatiske oppdateringer</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Hyppighet for oppdateringssjekk</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Siste oppdateringssjekk</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Resultat av siste oppdateringssjekk</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Tilkoblinger</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Siste innkommende tilkobling</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Vellykkede pålogginger siste 7 dager</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Vellykkede pålogginger siden tjenesten startet</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Mislykkede pålogginger siste 7 dager</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Mislykkede pålogginger siden tjenesten startet</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Ruter</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Tilkoblinger siste 7 dager</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Tilkoblinger siden tjenesten startet</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Brukere totalt</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Aktiverte brukere</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Passordbeskyttelse av innstillinger</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldri</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 eller flere</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Én gang om dagen</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Én gang i uken</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Én gang i måneden</translation>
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
        <translation>Ingen oppdateringer</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Sjekken mislyktes</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Pakken støttes ikke</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Nedlastingen mislyktes</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Skadet pakke</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installasjonen mislyktes</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Installasjonen er startet</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Installasjonen er fullført</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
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
        <translation>Datamaskinnavn</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Tilkoblingstid</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Skriv inn brukernavn og passord for å autentisere deg på den eksterne datamaskinen.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Autentiseringen mislyktes.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Ugyldig brukernavn eller passord.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Tofaktorautentisering</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Skriv inn den 6-sifrede koden fra autentiseringsappen.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Den forrige koden ble ikke godtatt.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Aktiver tofaktorautentisering</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Åpne en TOTP-autentiseringsapp (Google Authenticator, Microsoft Authenticator eller et annet kompatibelt alternativ) og legg til en ny konto ved å skanne QR-koden nedenfor. Hvis QR-skanning ikke er mulig, skriver du i stedet inn oppsettnøkkelen i appen.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Oppsettnøkkel:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Skriv inn den 6-sifrede koden som appen viser, for å bekrefte:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Den forrige koden ble ikke godtatt.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Opprett database</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Gi databasen nytt navn</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Slett database</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Bekreft passord</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Åpne database</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Databasen er allerede åpen.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Hovedpassordet for denne databasen er ikke angitt.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Databasen er åpen i et annet vindu. Lukk det for å gi databasen nytt navn.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Skriv inn det nye navnet på databasen.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Databasen er åpen i et annet vindu. Lukk det for å slette databasen.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Databasen «%1» slettes med alle postene og innstillingene.
Vil du slette databasen?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Kan ikke flytte databasen til papirkurven. Vil du slette den permanent?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Kan ikke slette databasen.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Database nr. 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Kan ikke åpne databasen.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Ugyldig hovedpassord.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Kan ikke låse opp databasen.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Passordene samsvarer ikke.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Kan ikke opprette databasen.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Kan ikke gi databasen nytt navn.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Skriv inn hovedpassordet for å låse opp databasen.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Hovedpassordet for denne databasen er lagret på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Skriv inn navnet og hovedpassordet for den nye databasen.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Database uten navn</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (åpen)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Navnet kan ikke være tomt.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>For langt navn. Maksimal lengde på navnet er %n tegn.</numerusform>
            <numerusform>For langt navn. Maksimal lengde på navnet er %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Det finnes allerede en database med dette navnet.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Oppdatering</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Ser etter oppdateringer</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Gjeldende versjon:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Tilgjengelig versjon:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Beskrivelse av oppdateringen:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Laster ned oppdateringen...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Oppdater nå!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Henter informasjon...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installer oppdateringen selv: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>En oppdatering blir lastet ned. Når nedlastingen er fullført, lukkes programmet automatisk.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Alle tilkoblede økter avsluttes. Du kan ikke opprette en tilkobling før oppdateringen er fullført.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alle data som ikke er lagret, går tapt.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Vil du fortsette?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Ingen oppdateringer er tilgjengelige.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Feil ved henting av oppdateringsinformasjon.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Det oppstod en feil under nedlasting av oppdateringen: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Den nedlastede filen er skadet.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Det oppstod en feil under installasjon av oppdateringen.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Installerer oppdateringen. Vent litt.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Laster ned oppdateringen</translation>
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
        <translation>Oppdateringsserver</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Oppdateringsserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Offentlig nøkkel:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Hvis oppdateringsserveren ikke er angitt, brukes standardserveren. Hvis den offentlige nøkkelen ikke er angitt, brukes den innebygde.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Det ble angitt en ugyldig adresse til oppdateringsserveren.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Skriv inn adressen til oppdateringsserveren.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Det ble angitt en ugyldig offentlig nøkkel.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Kunne ikke lagre oppdateringsserveren.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;ingen bruker&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Tilkoblingsforespørsel</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Skygge</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frakoblet</translation>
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
        <translation>Tilbakestilt</translation>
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
        <translation>Ukjent</translation>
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
        <translation>Nei</translation>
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
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Økttyper</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Kan ikke opprette mappen for opptaket.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Kan ikke opprette filen for opptaket.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Det oppstod en feil under skriving av opptaket.</translation>
    </message>
</context>
</TS>
