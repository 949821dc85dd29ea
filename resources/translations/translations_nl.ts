<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 De ontwikkelaars van Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Service-informatie</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Doneren!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versie: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client is vrije software, uitgebracht onder de GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Een kopie van de licentie vindt u hier:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Een vertaling van de GNU GPL-licentie vindt u hier:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Koppelingen</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Startpagina:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub-pagina:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Ontwikkelaars</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Vertalers</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Componenten van derden</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Afbeeldingen en graphics</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Pictogrammen door %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>de ontwikkelaars van Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pad: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Logmap: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Logbestand: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Build-informatie</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-branch: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilatie</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Compilatiedatum: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Compilatietijd: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Gedetecteerde problemen</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Geen problemen gedetecteerd</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versie-informatie</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Sessietype</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Clientadres</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Clientcomputer</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Clientversie</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>Client-besturingssysteem</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Host-ID</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Hostcomputer</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Hostadres</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Er is een onjuist pad naar de map ingevoerd.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Persoonlijke map</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Interne opslag</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-kaart</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Optisch station</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Verwisselbaar station</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Vast station</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Netwerkstation</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM-station</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Map Bureaublad</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Hoofdmap</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Map Downloads</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Map Afbeeldingen</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Map Documenten</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Map Camera</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Onbekend station</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
            <numerusform>Het wachtwoord mag niet korter zijn dan %n teken.</numerusform>
            <numerusform>Het wachtwoord mag niet korter zijn dan %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Het ingevoerde wachtwoord voldoet niet aan de beveiligingseisen!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Het wachtwoord moet kleine letters, hoofdletters en cijfers bevatten en mag niet korter zijn dan %n teken.</numerusform>
            <numerusform>Het wachtwoord moet kleine letters, hoofdletters en cijfers bevatten en mag niet korter zijn dan %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Wilt u een ander wachtwoord invoeren?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Autorisatie</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Voer gebruikersnaam en wachtwoord in</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Verbinding met eenmalig wachtwoord</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Opgeslagen aanmeldgegevens gebruiken</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Aanmeldgegevens:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Aanmeldgegevens opslaan</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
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
        <translation>Bericht verzenden</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Chat opslaan...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Chat wissen</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Gebruiker %1 neemt deel aan de chat (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Gebruiker %1 heeft de chat verlaten (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 typt...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Gebruiker %1 is niet aangemeld (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Gebruiker %1 is aangemeld (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Er zijn geen verbonden gebruikers (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Het bericht is te lang. De maximale berichtlengte is %n teken.</numerusform>
            <numerusform>Het bericht is te lang. De maximale berichtlengte is %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-bestanden (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kan bestand niet openen om te schrijven.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan bestand niet schrijven.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Kan geen back-up maken in de map &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Kan geen back-up maken. Sommige records van de database zijn beschadigd. Herstel of verwijder ze.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Kan geen back-up maken.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Kan het adresboek niet naar de nieuwe indeling overzetten. Het oude adresboek blijft ongewijzigd en bij de volgende start wordt het opnieuw geprobeerd. Details staan in het logbestand.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Het databaseselectievenster tonen.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Kan het beeldscherm niet openen. Fyrel Client heeft een grafische bureaubladsessie nodig.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Computernaam</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Verbindingstijd</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architectuur</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>De opgegeven router is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>De gegevens van de router zijn beschadigd. Bewerk de router en voer ze opnieuw in.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>De opgegeven router is offline.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Verbinding met de host aanvragen...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Verbindingsaanbod ontvangen.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Fout bij het aanvragen van een verbinding via de router.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessie gestart.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Verbinden met host %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Verbinden met host %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Host is nog niet beschikbaar. Wachten om opnieuw te verbinden...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>De versie van de host is nieuwer dan de versie van de client (%1 &gt; %2). Werk de toepassing bij.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Time-out bij het wachten op een nieuwe verbinding met de host.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Aanmeldgegevens</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Naam te lang. De maximale lengte van de naam is %n teken.</numerusform>
            <numerusform>Naam te lang. De maximale lengte van de naam is %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Ongeldige gebruikersnaam.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>De gebruikersnaam mag niet leeg zijn en mag alleen letters, cijfers en de tekens &quot;_&quot;, &quot;-&quot;, &quot;.&quot; bevatten.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Voer de gebruikersnaam in, bijvoorbeeld %1. Op een computer in een domein is dit een domeinaccount.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Voeg voor een account van een ander domein het domein toe, bijvoorbeeld %1 of %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Voeg voor een lokaal account op een computer in een domein %1 toe vóór de naam, bijvoorbeeld %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-aanmeldgegevens</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Besturingssysteem-aanmeldgegevens</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Aanmeldgegevens toevoegen</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Aanmeldgegevens bewerken</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Kan aanmeldgegevens niet toevoegen</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Kan aanmeldgegevens niet wijzigen</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Lezen van de aanmeldgegevens mislukt.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>De aanmeldgegevens zijn beschadigd. Voer ze opnieuw in.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Aanmeldgegevens exporteren</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Selecteer de aanmeldgegevens om te exporteren en voer een wachtwoord in. Het bestand wordt versleuteld en hetzelfde wachtwoord is nodig om het te importeren.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alles aanvinken</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alles uitvinken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Lezen van de aanmeldgegevens mislukt.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-aanmeldgegevens (*.fyrel-credentials);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Export voltooid.
Geëxporteerde aanmeldgegevens: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Kan het bestand niet schrijven.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Exporteren van de aanmeldgegevens mislukt.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Aanmeldgegevens lezen...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Bestand met aanmeldgegevens schrijven...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Aanmeldgegevens importeren</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Selecteer een bestand, voer het wachtwoord in waarmee het is geëxporteerd en open het. De aangevinkte aanmeldgegevens worden geïmporteerd en bestaande worden vervangen.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alles aanvinken</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alles uitvinken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Kan het bestand niet lezen.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Het bestand is geen geldig bestand met aanmeldgegevens.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Niet-ondersteunde versie van de bestandsindeling.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Kan het bestand niet ontsleutelen met het opgegeven wachtwoord.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Importeren van de aanmeldgegevens mislukt.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-aanmeldgegevens (*.fyrel-credentials);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Bestaat</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Kan aanmeldgegevens &quot;%1&quot; niet schrijven. Het importeren is onderbroken.
Aanmeldgegevens toegevoegd: %2
Aanmeldgegevens vervangen: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Import voltooid.
Aanmeldgegevens toegevoegd: %1
Aanmeldgegevens vervangen: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Bestand met aanmeldgegevens lezen...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Aanmeldgegevens importeren...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Aanmeldgegevens importeren: %1 van %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Het importeren is geannuleerd.
Aanmeldgegevens toegevoegd: %1
Aanmeldgegevens vervangen: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Besturingssysteem-aanmeldgegevens</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-aanmeldgegevens</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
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
        <translation>Niet geselecteerd</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Huidig wachtwoord:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Voer het huidige wachtwoord in.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Wachtwoorden komen niet overeen.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Aanmeldgegevens exporteren...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Aanmeldgegevens importeren...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Aanmeldgegevens toevoegen</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Aanmeldgegevens bewerken</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Aanmeldgegevens verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u de aanmeldgegevens &quot;%1&quot; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Kan aanmeldgegevens niet verwijderen.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Lezen van gegevens mislukt. De lijst is mogelijk verouderd.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Werkbalk vergrendelen</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Automatische grootte</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Automatische venstergrootte</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Overschakelen naar volledig scherm of terug</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Automatisch scrollen</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Toetscombinaties verzenden</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete verzenden</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Geavanceerd menu</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Schermafbeelding opslaan...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Energiebeheer</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Opnieuw opstarten</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Sessie sluiten</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Venster aanpassen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Venster minimaliseren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Opnieuw opstarten (veilige modus)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Opnieuw opstarten in veilige modus</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Klembord plakken als toetsaanslagen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Taakbeheer</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Toetscombinaties</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Toetscombinatie verzenden</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Van sessie wisselen</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Resolutie kiezen</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Weet u zeker dat u de externe computer wilt afsluiten?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Weet u zeker dat u de externe computer opnieuw wilt opstarten?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Weet u zeker dat u de externe computer opnieuw wilt opstarten in veilige modus?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Weet u zeker dat u de gebruikerssessie op de externe computer wilt beëindigen?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Weet u zeker dat u de gebruikerssessie op de externe computer wilt vergrendelen?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Weet u zeker dat u &quot;%1&quot; op de externe computer wilt uitvoeren?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Wachten op host</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Sessie %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Sessie %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>De sessie is gepauzeerd door een externe gebruiker</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>De sessie is tijdelijk niet beschikbaar</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>De sessie is permanent niet beschikbaar</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Wachten tot de externe gebruiker de schermopname bevestigt</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Het scherm van het externe apparaat is vergrendeld</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Fout bij het ontvangen van de videostream: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Ongeldige gebruikersnaam of ongeldig wachtwoord.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Het wachtwoord is verlopen.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Het account is geblokkeerd.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Het account is uitgeschakeld.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG-afbeelding (*.png);;BMP-afbeelding (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Kan afbeelding niet opslaan</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Kan het script niet uitvoeren op de externe computer.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Er wordt al een ander script uitgevoerd op de externe computer. Wacht tot het klaar is en probeer het opnieuw.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nee op alles</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Geen aangemelde gebruiker</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Ongeldige aanvraag</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Ongeldige map- of bestandsnaam</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Pad bestaat al</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Geen stations gevonden</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Kan bestand niet openen om te lezen</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Kan bestand niet maken of vervangen</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Kan niet naar bestand schrijven</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Kan bestand niet lezen</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Station niet gereed</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Onbekende foutcode</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Een pad in de gekozen mappen is langer dan %L1 tekens.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>De gekozen mappen bevatten meer dan %L1 bestanden en mappen.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>De namen in de gekozen mappen zijn samen langer dan %L1 tekens.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Gewijzigd</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>De naam mag de tekens %1 niet bevatten.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Naar bovenliggende map (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Vernieuwen (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Een nieuwe map maken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Geselecteerde object(en) verwijderen (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Geselecteerde object(en) verzenden (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Ophalen van de lijst met stations mislukt: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Ophalen van de lijst met bestanden mislukt: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Maken van de map mislukt: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Wijzigen van de naam van het item mislukt: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 object(en) geselecteerd</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Verzenden	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>Ver&amp;wijderen	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Map maken</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Mapnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>De naam bevat ongeldige tekens.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Weet u zeker dat u de geselecteerde items wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Bestanden verwijderen</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Huidige taak:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Lijst met te verwijderen bestanden maken...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Verwijderen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Verwijderen van bestanden annuleren.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Items verwijderen.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Er is een fout opgetreden bij het ophalen van de lijst met bestanden: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Verwijderen van &quot;%1&quot; mislukt: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alles overslaan</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Huidige taak:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Lijst met te kopiëren bestanden maken...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Naar:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Item:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Overdracht van bestanden annuleren.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Items kopiëren.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alles overslaan</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alles vervangen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Er is een fout opgetreden bij het samenstellen van de kopieerwachtrij</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Maken van map &quot;%1&quot; mislukt: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Maken van bestand &quot;%1&quot; mislukt: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Openen van bestand &quot;%1&quot; mislukt: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Schrijven van bestand &quot;%1&quot; mislukt: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Onvoldoende vrije ruimte op de schijf voor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Lezen van bestand &quot;%1&quot; mislukt: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Onbekend fouttype bij het kopiëren van bestanden</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Lokale computer</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Externe computer</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Sessiefout: %1</translation>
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
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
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
        <translation>De gegevens van de router zijn beschadigd. Bewerk de router en voer ze opnieuw in.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>De host is bereikbaar via een router, maar er is geen router ingesteld. Voeg een router toe of voer het adres van de host in in plaats van de ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Lezen van de router mislukt.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>De router is uitgeschakeld. Schakel deze in via de routerinstellingen om verbinding met deze host te maken.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>De host heeft een onjuist adres.</translation>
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
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Computernaam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architectuur</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Laatste verbinding</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Laatst gewijzigd</translation>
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
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>De host heeft nog geen telemetrie gerapporteerd.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>De telemetrie van de host kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>De telemetrie van de host heeft een nieuwere indeling. Werk de client bij om deze te bekijken.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Naam te lang. De maximale lengte van de naam is %n teken.</numerusform>
            <numerusform>Naam te lang. De maximale lengte van de naam is %n tekens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Opmerking te lang. De maximale lengte van de opmerking is %n teken.</numerusform>
            <numerusform>Opmerking te lang. De maximale lengte van de opmerking is %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Er is een ongeldig hostadres ingevoerd.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>De gebruikersnaam mag niet leeg zijn en mag alleen letters, cijfers en de tekens &quot;_&quot;, &quot;-&quot;, &quot;.&quot; bevatten.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Voer zowel de gebruikersnaam als het wachtwoord in, of laat beide leeg.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Bovenliggende groep:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Groep bewerken</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Lezen van de groep mislukt.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Lezen van de lijst met groepen mislukt.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Er bestaat al een groep met deze naam in de geselecteerde bovenliggende groep.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Kan groep niet toevoegen</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Kan groep niet wijzigen</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Lezen van gegevens mislukt. De lijst is mogelijk verouderd.</translation>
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
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Adres / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Hostnaam, IP-adres of ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profiel:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Opgeslagen aanmeldgegevens gebruiken</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Aanmeldgegevens:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Host toevoegen</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Host bewerken</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Lezen van de lijst met aanmeldgegevens mislukt.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Lezen van de lijst met profielen mislukt.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Lezen van gegevens uit de lokale database mislukt.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Er bestaat al een host met deze naam in de geselecteerde groep.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Kan host niet toevoegen</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Kan host niet wijzigen</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Lezen van de lijst met groepen mislukt.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Ophalen van hostinformatie uit de lokale database mislukt.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>De gegevens van de host zijn beschadigd. Voer ze opnieuw in.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adres / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Laatste verbinding</translation>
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
        <translation>Overgeslagen</translation>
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
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Sessietype</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Snel verbinden...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Aanmeldgegevens...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profielen...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-connector</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Database wisselen...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Altijd op voorgrond</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Zoekveld</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Grote pictogrammen</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Sessies in tabbladen openen</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Online help...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Beheer</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Weet u zeker dat u de toepassing wilt sluiten?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Sluit alle sessies om van database te wisselen.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Sluit alle dialoogvensters om van database te wisselen.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Sluit alle sessies om de toepassing te vergrendelen.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Sluit alle dialoogvensters om de toepassing te vergrendelen.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>De instellingen bevatten niet-opgeslagen wijzigingen. De toepassing vergrendelen zonder op te slaan?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>De instellingen bevatten niet-opgeslagen wijzigingen. Van database wisselen zonder op te slaan?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>De instellingen bevatten niet-opgeslagen wijzigingen. De toepassing sluiten zonder op te slaan?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>De MCP-connector wordt al gebruikt door een ander venster van de toepassing.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Kan de MCP-connector niet inschakelen.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Onbekende toepassing</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP-connector. Verbonden: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - AI is verbonden</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Aanmeldgegevens</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Kan geen webbrowser openen. De online help staat op:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Groep verwijderen</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Groep bewerken</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Gebeurtenissen wissen</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Host toevoegen</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Host verwijderen</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Host bewerken</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Host kopiëren</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Ruimte toevoegen</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Ruimte bewerken</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Ruimte verwijderen</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Gebruiker toevoegen</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Gebruiker bewerken</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Goedkeuren</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Back-up maken...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Herstellen vanaf back-up...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Status automatisch vernieuwen</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Hosts verwijderen</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel-back-up (*.fyrel-backup);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Export voltooid.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Router geëxporteerd</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Routerhosts geëxporteerd: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Lokale groepen geëxporteerd: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Lokale hosts geëxporteerd: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Aanmeldgegevens geëxporteerd: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Profielen geëxporteerd: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Import voltooid.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Router geïmporteerd</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Routerhosts geïmporteerd: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Lokale groepen geïmporteerd: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Lokale hosts geïmporteerd: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Aanmeldgegevens geïmporteerd: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Profielen geïmporteerd: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Kan het bestand niet schrijven.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Sommige records van de database zijn beschadigd. Herstel of verwijder ze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Maken van de back-up mislukt.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Kan het bestand niet lezen.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Het bestand is geen geldige back-up.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Niet-ondersteunde versie van de bestandsindeling.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Kan het bestand niet ontsleutelen met het opgegeven wachtwoord.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>De back-up bevat geen gegevens, dus er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Herstellen vanaf de back-up mislukt.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Alles wat nu is opgeslagen wordt verwijderd en vervangen door de inhoud van de back-up. De gesynchroniseerde gegevens op de router en op de andere apparaten van het account dat in de back-up is opgeslagen, worden ook vervangen. Doorgaan?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Alles wat nu is opgeslagen wordt verwijderd en vervangen door de inhoud van de back-up. Doorgaan?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>De database is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Herstellen vanaf back-up</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>De back-up is gemaakt op een andere installatie. Voer het hoofdwachtwoord in dat daar werd gebruikt.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>De gegevens van de host zijn beschadigd. Bewerk de host en voer ze opnieuw in.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Ophalen van hostinformatie uit de lokale database mislukt.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(kopie)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Toevoegen van de host aan de lokale database mislukt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u host &quot;%1&quot; wilt verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Weet u zeker dat u %Ln host wilt verwijderen?</numerusform>
            <numerusform>Weet u zeker dat u %Ln hosts wilt verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Kan host niet verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Verwijderen van %n van de geselecteerde hosts mislukt.</numerusform>
            <numerusform>Verwijderen van %n van de geselecteerde hosts mislukt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u ruimte &quot;%1&quot; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Verwijderen van de ruimte mislukt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Weet u zeker dat u de groep &quot;%1&quot; wilt verwijderen? Hosts die aan deze groep of de subgroepen ervan zijn toegewezen, worden verplaatst naar de hoofdmap van de ruimte.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Verwijderen van de groep mislukt.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Het sessietype &quot;%1&quot; is niet beschikbaar voor Snelle ondersteuning.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Bezig met annuleren...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Back-up controleren: %1 van %2 records</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Adresboek lezen...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Adresboek lezen: %1 van %2 records</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Bestand lezen...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Adresboek schrijven...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Bestand schrijven...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>%1 van %2 hosts verwijderd...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Het verwijderen is geannuleerd.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln van de geselecteerde hosts is verwijderd.</numerusform>
            <numerusform>%Ln van de geselecteerde hosts zijn verwijderd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nee op alles</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Verbinden met de relayserver mislukt</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Host-ID</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Hostadres</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Clientadres</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Overgedragen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Systeem-inactiviteitsproces</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Onbekend proces</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Bureaubladfuncties</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Audio inschakelen</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Klembord inschakelen</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Vorm van externe cursor tonen</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Positie van externe cursor tonen</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Bureaubladeffecten uitschakelen</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Bureaubladachtergrond uitschakelen</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Computer vergrendelen bij verbreken van verbinding</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Externe invoer blokkeren</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Toetscombinaties verzenden</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Bureaubladscherm</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Voorkeursresolutie:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Beeld aan hostzijde schalen naar venstergrootte</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Bureaubladopname</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Sessies automatisch opnemen bij verbinding</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Opslagpad:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP-verbindingen</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Directe verbindingen toestaan</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>UDP Hole Punching toestaan</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>PCP-protocol toestaan</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>NAT-PMP-protocol toestaan</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>UPnP-protocol toestaan</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Profiel toevoegen...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Naam van profiel wijzigen...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profiel verwijderen</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Naam te lang. De maximale lengte van de naam is %n teken.</numerusform>
            <numerusform>Naam te lang. De maximale lengte van de naam is %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Er bestaat al een profiel met deze naam.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Profiel toevoegen</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Kan profiel niet toevoegen.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Lezen van het profiel mislukt.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Naam van profiel wijzigen</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Kan naam van profiel niet wijzigen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u profiel &quot;%1&quot; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Kan profiel niet verwijderen.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Pad kiezen</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Lezen van de lijst met profielen mislukt.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Kan profiel niet opslaan.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Het profiel is beschadigd. Herstel of verwijder het.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Bezig met annuleren...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Bezig met afronden voordat de toepassing wordt afgesloten...</translation>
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
        <translation>Snel verbinden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Hostnaam, IP-adres of ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Er is een ongeldig hostadres ingevoerd.</translation>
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
        <translation>Verbindingstijd</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Poolgrootte</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Computernaam</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architectuur</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Router %1 heeft de tweefactorauthenticatie niet uitgevoerd. Aanmelden is niet mogelijk.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Aangemeld als een andere gebruiker. Gegevenssynchronisatie is uitgeschakeld.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Adres of computernaam van de client</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, computernaam of adres van de host</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter herstellen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Items per pagina:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Alle sessietypen</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kan bestand niet openen om te schrijven.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan bestand niet schrijven.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Items per pagina:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n client</numerusform>
            <numerusform>%n clients</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u de verbinding met client &quot;%1&quot; wilt verbreken?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Weet u zeker dat u de verbinding met %n client wilt verbreken?</numerusform>
            <numerusform>Weet u zeker dat u de verbinding met %n clients wilt verbreken?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Verbreken van de verbinding met %n van de geselecteerde clients mislukt.</numerusform>
            <numerusform>Verbreken van de verbinding met %n van de geselecteerde clients mislukt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kan bestand niet openen om te schrijven.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan bestand niet schrijven.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Gebeurtenisgeschiedenis gewist.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Gegevenssynchronisatie wordt opnieuw ingesteld na verbinding met router %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Verbinden met router %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Te veel mislukte pogingen. Router %1 accepteert over ongeveer %2 min weer codes.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>De code is niet geaccepteerd door router %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Router %1 wacht op een tweefactorcode.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Verbinding met router %1 tot stand gebracht.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>De versie van router %1 is nieuwer dan de versie van de client (%2 &gt; %3). Werk de client bij.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netwerkfout: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Verbinding met router %1 verbroken.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Gegevenssynchronisatie is ingeschakeld.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>De synchronisatiesleutel kan niet worden geopend met het wachtwoord van het account. Meld u met het huidige wachtwoord aan op een apparaat dat al gesynchroniseerd is.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Synchronisatiefout: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>De router gaf een ongeldig antwoord op de synchronisatie.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Synchronisatie gestopt vanwege een fout op dit apparaat.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Kan de gebruiker van router %1 niet opslaan. Gegevenssynchronisatie werkt niet in deze verbinding.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>De router heeft de aanvraag geweigerd.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Onbekende interne fout.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Ongeldige item-ID.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Er zijn ongeldige gegevens doorgegeven.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Er bestaat al een record met de opgegeven naam.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Record niet gevonden. De lijst is mogelijk verouderd.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>De gegevens op de router zijn gewijzigd. Vernieuw de lijst en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Verbinding met de router verloren.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>De host met de opgegeven ID is niet online.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Er zijn geen relays beschikbaar of de sleutelpool is leeg.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Te veel verbindingsaanvragen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>De limiet voor het aantal records is bereikt.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Onbekend fouttype.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Bovenliggende groep:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Groep bewerken</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Ophalen van de lijst met groepen mislukt.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Groepsnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Onbekende interne fout.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Items per pagina:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n host</numerusform>
            <numerusform>%n hosts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Eigenschappen van host</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Weergavenaam:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Ruimte:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profiel:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Opgeslagen aanmeldgegevens gebruiken</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Aanmeldgegevens:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Lezen van de lijst met profielen mislukt.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Lezen van de lijst met aanmeldgegevens mislukt.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Lezen van de aanmeldgegevens van de host mislukt.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>De aanmeldgegevens van de host zijn beschadigd. Voer ze opnieuw in.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Ophalen van de lijst met ruimten mislukt.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Niet toegewezen</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Ophalen van de lijst met groepen mislukt.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Voer zowel de gebruikersnaam als het wachtwoord in, of laat beide leeg.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Opslaan van de aanmeldgegevens mislukt.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Opslaan van het profiel mislukt.</translation>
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
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architectuur</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter herstellen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Items per pagina:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Alle ruimten</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>In geen enkele ruimte</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n host</numerusform>
            <numerusform>%n hosts</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u de verbinding met host &quot;%1&quot; wilt verbreken?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Weet u zeker dat u de verbinding met %n host wilt verbreken?</numerusform>
            <numerusform>Weet u zeker dat u de verbinding met %n hosts wilt verbreken?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Verbreken van de verbinding met %n van de geselecteerde hosts mislukt.</numerusform>
            <numerusform>Verbreken van de verbinding met %n van de geselecteerde hosts mislukt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n host wordt verwijderd.</numerusform>
            <numerusform>%n hosts worden verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Als u een host verwijdert, wordt de volledige configuratie voor verbinding met de router verwijderd en wordt de toepassing op de host verwijderd. Deze bewerking kan niet ongedaan worden gemaakt. Weet u zeker dat u dit wilt doen?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Verwijderen van %n van de geselecteerde hosts mislukt.</numerusform>
            <numerusform>Verwijderen van %n van de geselecteerde hosts mislukt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Controleren op updates op %n van de geselecteerde hosts mislukt.</numerusform>
            <numerusform>Controleren op updates op %n van de geselecteerde hosts mislukt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kan bestand niet openen om te schrijven.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan bestand niet schrijven.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>De router heeft %1 rijen verzonden voor een pagina van %2; alleen de eerste %2 worden getoond.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u de verbinding met peer &quot;%1&quot; wilt verbreken?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u de verbinding met relay &quot;%1&quot; wilt verbreken?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Weet u zeker dat u de verbinding met %n relay wilt verbreken?</numerusform>
            <numerusform>Weet u zeker dat u de verbinding met %n relays wilt verbreken?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Verbreken van de verbinding met %n van de geselecteerde relays mislukt.</numerusform>
            <numerusform>Verbreken van de verbinding met %n van de geselecteerde relays mislukt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kan bestand niet openen om te schrijven.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Kan bestand niet schrijven.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>De router heeft het nieuwe wachtwoord geaccepteerd, maar het record is niet bijgewerkt.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>De router heeft de wijziging niet bevestigd. Het opgeslagen wachtwoord is ongewijzigd; als de router de wijziging heeft doorgevoerd, meld u dan aan met het nieuwe wachtwoord.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>De router wacht op een tweefactorcode.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Code invoeren</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Tweefactorauthenticatie is geblokkeerd na te veel mislukte pogingen.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Voor deze router moet tweefactorauthenticatie worden ingesteld.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Instellen</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Items per pagina:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Door een host goed te keuren krijgt deze permanente toegang tot de router. Weet u zeker dat u host &quot;%1&quot; wilt goedkeuren?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Door hosts goed te keuren krijgen deze permanente toegang tot de router. Weet u zeker dat u %n host wilt goedkeuren?</numerusform>
            <numerusform>Door hosts goed te keuren krijgen deze permanente toegang tot de router. Weet u zeker dat u %n hosts wilt goedkeuren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Goedkeuren van de host mislukt.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Goedkeuren van %n van de geselecteerde hosts mislukt.</numerusform>
            <numerusform>Goedkeuren van %n van de geselecteerde hosts mislukt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Eigenschappen van gebruiker</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Wachtwoord (herhalen):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Toegangsniveau:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Gebruikersaccount uitschakelen</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Tweefactorauthenticatie opnieuw instellen</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessies</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Aangemeld</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Laatste activiteit</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Overal afmelden</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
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
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Ophalen van de lijst met gebruikers mislukt.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>De gebruiker is verwijderd vanaf een andere console.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Dubbelklik om te wijzigen</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>De router bewaart het opgeslagen e-mailadres: een adres kan worden gewijzigd, maar niet verwijderd.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>Het e-mailadres is ongeldig.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>De gebruikersnaam mag niet leeg zijn en mag alleen letters, cijfers en de tekens _, -, ., @ bevatten. Hij mag niet alleen uit cijfers bestaan.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Het wachtwoord mag niet langer zijn dan %n teken.</numerusform>
            <numerusform>Het wachtwoord mag niet langer zijn dan %n tekens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Het wachtwoord mag niet korter zijn dan %n teken.</numerusform>
            <numerusform>Het wachtwoord mag niet korter zijn dan %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Het ingevoerde wachtwoord voldoet niet aan de beveiligingseisen!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Het wachtwoord moet kleine letters, hoofdletters en cijfers bevatten en mag niet korter zijn dan %n teken.</numerusform>
            <numerusform>Het wachtwoord moet kleine letters, hoofdletters en cijfers bevatten en mag niet korter zijn dan %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Wilt u een ander wachtwoord invoeren?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Onbekende interne fout bij het maken of wijzigen van een gebruiker.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>De ingevoerde gebruikersnaam bestaat al.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Als u de tweefactorauthenticatie opnieuw instelt, wordt u afgemeld bij alle sessies en moet u zich bij de volgende aanmelding opnieuw registreren. Doorgaan?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Als u de tweefactorauthenticatie opnieuw instelt, wordt deze gebruiker afgemeld bij alle sessies en moet hij zich bij de volgende aanmelding opnieuw registreren. Doorgaan?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Het token van uw huidige sessie.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Dit is het token van uw huidige sessie. Als u het intrekt, wordt uw verbinding verbroken. Doorgaan?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Weet u zeker dat u deze gebruiker wilt afmelden bij deze sessie?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Weet u zeker dat u deze gebruiker wilt afmelden bij alle sessies?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Items per pagina:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Ophalen van de lijst met gebruikers mislukt.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n gebruiker</numerusform>
            <numerusform>%n gebruikers</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>U kunt een ingebouwde gebruiker niet verwijderen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u gebruiker &quot;%1&quot; wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Ophalen van de lijst met ruimten mislukt.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>De ruimte is verwijderd vanaf een andere console.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Ophalen van de lijst met gebruikers mislukt.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Ruimtenaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Er bestaat al een ruimte met de opgegeven naam.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>De ruimte is gewijzigd vanaf een andere console. De lijsten worden vernieuwd - controleer de wijzigingen en sla opnieuw op.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Weet u zeker dat u de host uit de ruimte wilt verwijderen?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Eigenschappen van ruimte</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Beschikbare gebruikers</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Toegang verlenen aan de geselecteerde gebruiker</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Toegang intrekken voor de geselecteerde gebruiker</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Gebruikers met toegang</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Hosts</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Niet-toegewezen hosts</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>De geselecteerde host naar de ruimte verplaatsen</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>De geselecteerde host uit de ruimte verwijderen</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Hosts in ruimte</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Het script wordt uitgevoerd...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Het script is voltooid.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adres / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln resultaat</numerusform>
            <numerusform>%Ln resultaten</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>meer dan %L1 resultaten</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Monitor %1 (primair)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Volledig bureaublad</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Hervatten in behandeling</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Onderbreken in behandeling</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Onderbroken</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Starten in behandeling</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Stoppen in behandeling</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Starten op aanvraag</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Starten bij opstarten</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systeemstart</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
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
        <translation>De instellingen bevatten niet-opgeslagen wijzigingen. De update installeren zonder op te slaan?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Weergavenaam bij verbinding:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Voer een naam in of laat het veld leeg</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Om bevestiging vragen bij het sluiten van de toepassing</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>De gegevens van de router zijn beschadigd. Voer ze opnieuw in.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Hostnaam of IP-adres</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Toegangsniveau:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Gegevens synchroniseren</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Synchronisatie opnieuw instellen...</translation>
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
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Back-ups maken bij het starten van de toepassing</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Back-ups bewaren gedurende:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Vergrendelen na inactiviteit:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Automatisch ontgrendelen bij het starten</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Hoofdwachtwoord wijzigen...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-connector</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Gebruik van MCP toestaan</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Voeg deze opdracht toe aan de MCP-servers van de AI-toepassing:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Toegestane sessietypen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Acties automatisch bevestigen</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Aanmelden met opgeslagen aanmeldgegevens toestaan</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Controleren op updates bij het starten</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Updatekanaal:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Updateserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Openbare sleutel:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Updateserver wijzigen...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>De instellingen bevatten niet-opgeslagen wijzigingen. Het tabblad sluiten zonder op te slaan?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 weken</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 maand</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 maanden</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 jaar</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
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
        <translation>Niet vergrendelen</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Geen proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Pad kiezen</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Opslaan van de instellingen mislukt.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>De nieuwe taal wordt toegepast nadat de toepassing opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Lezen van de router mislukt.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Er is een ongeldig routeradres ingevoerd.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>De gebruikersnaam mag niet leeg zijn en mag alleen letters, cijfers en de tekens _, - en . bevatten.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Opslaan van de router mislukt.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>De gesynchroniseerde gegevens van dit apparaat worden verzonden naar de opslag van het account &quot;%1&quot;. Doorgaan?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>De gesynchroniseerde gegevens op de router en op de andere apparaten van het account worden vervangen door de gegevens van dit apparaat. Synchronisatie opnieuw instellen?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Opnieuw instellen van de synchronisatie mislukt.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Automatisch ontgrendelen</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Voer het hoofdwachtwoord in om de toepassing automatisch te ontgrendelen bij het starten.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Ongeldig hoofdwachtwoord.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Kan de database niet ontgrendelen.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Kan automatisch ontgrendelen niet inschakelen.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Hoofdwachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Voer uw huidige wachtwoord in en kies een nieuw wachtwoord.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Ongeldig huidig wachtwoord.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Sommige records van de database zijn beschadigd. Herstel of verwijder ze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Kan het wachtwoord niet wijzigen.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>De instellingen worden toegepast nadat de toepassing opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabiel</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bèta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>Kan de proxy-instellingen niet lezen.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Er is een ongeldig proxyadres ingevoerd.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Lezen van gegevens mislukt. De lijst is mogelijk verouderd.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Het wachtwoord mag niet korter zijn dan %n teken.</numerusform>
            <numerusform>Het wachtwoord mag niet korter zijn dan %n tekens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Het wachtwoord mag niet langer zijn dan %n teken.</numerusform>
            <numerusform>Het wachtwoord mag niet langer zijn dan %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Het ingevoerde wachtwoord voldoet niet aan de beveiligingseisen!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Het wachtwoord moet kleine letters, hoofdletters en cijfers bevatten en mag niet korter zijn dan %n teken.</numerusform>
            <numerusform>Het wachtwoord moet kleine letters, hoofdletters en cijfers bevatten en mag niet korter zijn dan %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Wilt u een ander wachtwoord invoeren?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u groep &quot;%1&quot; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Kan groep niet verwijderen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Wachtwoord wijzigen. Wachten tot de sessie opnieuw is aangemeld...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Verplaatsen van de groep mislukt.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Er bestaat al een groep met deze naam in de geselecteerde bovenliggende groep.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Er bestaat al een host met deze naam in de geselecteerde groep.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Verplaatsen van de host naar de geselecteerde groep mislukt.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n van de geselecteerde hosts is niet verplaatst omdat er al hosts met dezelfde naam in de geselecteerde groep bestaan.</numerusform>
            <numerusform>%n van de geselecteerde hosts zijn niet verplaatst omdat er al hosts met dezelfde namen in de geselecteerde groep bestaan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Verplaatsen van %n van de geselecteerde hosts mislukt.</numerusform>
            <numerusform>Verplaatsen van %n van de geselecteerde hosts mislukt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Verplaatsen van de hosts naar de geselecteerde groep mislukt.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>De router heeft %1 ruimten verzonden; alleen de eerste %2 worden getoond.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>De router heeft %1 groepen van ruimte &quot;%2&quot; verzonden; alleen de eerste %3 worden getoond.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Hosts verplaatsen</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>%1 van %2 hosts verplaatst...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Het verplaatsen is geannuleerd.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln van de geselecteerde hosts is verplaatst.</numerusform>
            <numerusform>%Ln van de geselecteerde hosts zijn verplaatst.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>De ruimten van de router bevatten in totaal meer dan %1 groepen; de groepen van %2 ruimten worden niet volledig getoond.</translation>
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
        <translation>Toegangslogboek</translation>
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
        <translation>Goedgekeurde hosts</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Snelle ondersteuning</translation>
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
        <translation>Niet-goedgekeurde hosts</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Uitgever</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Zoeken met Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Procesnaam</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Lokaal adres</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Lokale poort</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Extern adres</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Externe poort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Leverancier van stuurprogramma</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Zoeken met Google</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Opstarttype</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Uitvoerbaar bestand</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Type gebeurtenissen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Gebeurtenis-ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Bestandspad</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Aantal vergrendelingen</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Bestemming</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metriek</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Opstarttype</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Uitvoerbaar bestand</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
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
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Opslaan (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Afdrukken (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Vernieuwen (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-bestand</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-bestand (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Opslaan van bestand mislukt: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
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
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Videoadapters</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitoren</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printers</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Energiebeheer</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Toepassingen</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Stuurprogramma&apos;s</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processen</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenties</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Netwerkadapters</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Netwerkshares</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Geopende bestanden</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Omgevingsvariabelen</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Gebeurtenislogboeken</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Gebruikersgroepen</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>De host heeft een lijst met meer dan %1 items verzonden; alleen de eerste %1 worden getoond.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>De host heeft lijsten met meer dan %1 items verzonden; van elke lijst worden alleen de eerste %1 getoond.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>De host heeft lijsten verzonden die langer zijn dan deze pagina bewaart; van elke lijst worden alleen de eerste items getoond.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>De host heeft een tekst langer dan %1 verzonden; alleen het begin ervan wordt getoond.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>De host heeft %1 teksten langer dan %2 verzonden; van elke tekst wordt alleen het begin getoond.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Processoreigenschappen</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Instructieset</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Beveiligingsfuncties</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Energiebeheerfuncties</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualisatiefuncties</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Overige functies</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fysieke kernen</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logische kernen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1-gegevenscache</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1-instructiecache</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-cache</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativiteit</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Volledig associatief</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-weg</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Regelgrootte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Gedeeld door</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 threads</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-eigenschappen</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Moederbord</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Behuizing</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processors</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Poortconnectoren</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systeemsleuven</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Ingebouwde apparaten</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-tekenreeksen</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Configuratieopties</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Geheugenarrays</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Geheugenapparaten</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Geheugenfouten</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Geheugenarray-adressen</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Geheugenapparaat-adressen</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Spanningssensoren</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Koelapparaten</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Temperatuursensoren</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Stroomsensoren</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Systeemstart</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-apparaat</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Aanvullende processorinformatie</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Firmware-inventaris</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diversen</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Bord %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Behuizing %1</translation>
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
        <translation>Poort %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Sleuf %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Apparaat %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Array %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Bereik %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Item %1</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Leverancier</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Releasedatum</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM-grootte</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisie</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmwarerevisie</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Kenmerken</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Inventarislabel</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Locatie in behuizing</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Hostbord</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Vereist dochterbord</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Verwijderbaar</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Vervangbaar</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Hot-swappable</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Slot aanwezig</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-nummer</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Status bij opstarten</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Status voeding</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Thermische status</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Beveiligingsstatus</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Netsnoeren</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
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
        <translation>Socketaanduiding</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Sockettype</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Externe klok</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Maximale snelheid</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Huidige snelheid</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Aantal kernen</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Ingeschakelde kernen</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Aantal threads</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Ingeschakelde threads</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Onderdeelnummer</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-bits geschikt</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Multi-core</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Hardwarethread</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Uitvoeringsbeveiliging</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Verbeterde virtualisatie</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Energie-/prestatiebeheer</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Geïnstalleerde grootte</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Maximale grootte</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Bedrijfsmodus</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-type</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Ondersteunde SRAM-typen</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Type foutcorrectie</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativiteit</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>In socket</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Poorttype</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Interne aanduiding</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Type interne connector</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Externe aanduiding</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Type externe connector</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Aanduiding</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Breedte databus</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Huidig gebruik</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Busadres</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V geleverd</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V geleverd</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gedeeld</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-signaal</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot-plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-signaal</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurcatie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Type-instantie</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Tekenreeks %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Optie %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Foutcorrectie</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximale capaciteit</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Aantal apparaten</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Typedetail</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Vormfactor</translation>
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
        <translation>Geconfigureerde snelheid</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Totale breedte</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Gegevensbreedte</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Minimale spanning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Maximale spanning</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Geconfigureerde spanning</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Niet-vluchtige grootte</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Vluchtige grootte</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachegrootte</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Logische grootte</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granulariteit</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Leveranciersyndroom</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Geheugenarray-adres</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Apparaatadres</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Beginadres</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Eindadres</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Partitiebreedte</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Rijpositie in partitie</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Interleave-positie</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Interleave-gegevensdiepte</translation>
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
        <translation>Nominale waarde</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maximale waarde</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimale waarde</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Nauwkeurigheid</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Koeleenheidgroep</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nominale snelheid</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 tpm</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Opstartstatus</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Tekenreeks</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Verwezen handle</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Verwezen offset</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Leveranciers-ID</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Specificatieversie</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Configureerbaar door firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Configureerbaar door software</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Configureerbaar door OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architectuur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Versie-indeling</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Laagste ondersteunde versie</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID-indeling</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Imagegrootte</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Bij te werken</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Schrijfbeveiligd</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Component %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Gekoppelde componenten</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-versie</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Structuren</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Grootte van structuren</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Hervatten in behandeling</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Onderbreken in behandeling</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Onderbroken</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Starten in behandeling</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Stoppen in behandeling</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Starten op aanvraag</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Starten bij opstarten</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systeemstart</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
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
        <translation>Firmwarerevisie</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Bustype</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Mediatype</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Solid-state</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Roterend</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Rotatiesnelheid</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 tpm</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Cachegrootte</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Verwijderbaar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Controle geslaagd</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Controle mislukt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>De host heeft meer gebeurtenissen verzonden dan de gevraagde %1; alleen de eerste %1 worden getoond.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Eigenaar</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisatie</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Productcode</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product-ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Licentieversie</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Licentietype</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Onbekend veld</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Volledige naam</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Basismap</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Wachtwoord verlopen</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Wachtwoord verloopt niet</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Laatste aanmelding</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Monitornaam</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Naam fabrikant</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Monitor-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-versie</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Productiedatum</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Week %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Imagegrootte</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Diagonaal</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Horizontale frequentie</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Verticale frequentie</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixelklok</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Maximale pixelklok</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Type ingangssignaal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Ondersteunde functies</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Ondersteunde videomodi</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analoog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaal</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Adapternaam</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Interfacetype</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Verbindingssnelheid</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP ingeschakeld</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-server</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP-server #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adres #%1</translation>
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
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokaal pad</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Huidig aantal gebruikers</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Maximaal aantal gebruikers</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Onbeperkt</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Productiedatum</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Unieke ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Ontwerpcapaciteit</translation>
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
        <translation>Capaciteit bij volledige lading</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Slijtage</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Huidige capaciteit</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Opladen</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiek</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Ontladen</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Netstroom aangesloten</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Voedingsbron</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Batterijstatus</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Batterijlading in procent</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Volledige gebruiksduur batterij</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Resterende gebruiksduur batterij</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batterij #%1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Gelijkstroombatterij</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Netstroom (AC)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Geen batterij</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Stuurprogramma</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gedeeld</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Sharenaam</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Aantal taken</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Onbekend proces</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Systeem-inactiviteitsproces</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Hervatten in behandeling</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Onderbreken in behandeling</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Onderbroken</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Starten in behandeling</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Stoppen in behandeling</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Starten op aanvraag</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Starten bij opstarten</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systeemstart</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Kenmerk</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Slechtste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ruw</translation>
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
        <translation>Statusgegevens</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Onbekend kenmerk</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Altijd geslaagd</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Waarde is normaal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Waarschuwing. Waarde wijst op naderend defect</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Waarschuwing. Waarde is niet normaal</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Reservecapaciteit ligt onder de drempel</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Temperatuur ligt buiten het werkbereik</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Betrouwbaarheid is verminderd</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Medium staat in alleen-lezenmodus</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Back-upapparaat voor vluchtig geheugen is defect</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Gebied voor persistent geheugen is onbetrouwbaar</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritieke waarschuwing</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Temperatuursensor %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Beschikbare reserve</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Drempel beschikbare reserve</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Percentage gebruikt</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Gelezen gegevens</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Geschreven gegevens</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Leesopdrachten van host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Schrijfopdrachten van host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Bezettijd van controller</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Aan/uit-cycli</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Ingeschakelde tijd</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Onveilige uitschakelingen</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Mediumfouten</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Items in foutlogboek</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tijd op waarschuwingstemperatuur</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tijd op kritieke temperatuur</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domein</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Werkgroep</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Bedrijfstijd</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Hostversie</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Clientversie</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Routerversie</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Fyrel-informatie</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architectuur</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Licentiesleutel</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Installatiedatum</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Laatste gebruiker</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Moederbord</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Leverancier</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kernen</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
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
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 vrij)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Logische stations</translation>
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
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Adaptertekenreeks</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-tekenreeks</translation>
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
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, apparaat %2, functie %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Geheugengrootte</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Gebruikt geheugen</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Grootte gedeeld geheugen</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Gebruikt gedeeld geheugen</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Geheugenfrequentie</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Datum stuurprogramma</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Versie stuurprogramma</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Leverancier stuurprogramma</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Model stuurprogramma</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Maximale temperatuur</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Ventilatorsnelheid</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 tpm</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Maximale ventilatorsnelheid</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Stroomverbruik</translation>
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
        <translation>Systeeminformatie</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Taakbeheer</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Proces-ID</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Geheugen (privéwerkset)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Geheugen (werkset)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Geheugen (piekwerkset)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Geheugen (wijziging werkset)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Imagepad</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Taak beëindigen</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Opstarttype</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Clientnaam</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Sessienaam</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Processen: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU-belasting: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Fysiek geheugen: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Wilt u het proces &quot;%1&quot; echt beëindigen?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Wilt u de verbinding van de sessie van gebruiker &quot;%1&quot; echt verbreken?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Wilt u de sessie van gebruiker &quot;%1&quot; echt beëindigen?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Bijwerksnelheid</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Schending van het communicatieprotocol.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Onjuiste gebruikersnaam of onjuist wachtwoord.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Cryptografiefout (versleutelen of ontsleutelen van bericht mislukt).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Het opgegeven sessietype is niet toegestaan voor de gebruiker.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>De versie van de toepassing waarmee u verbinding maakt, is lager dan de minimaal ondersteunde versie.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Er is een netwerkfout opgetreden (bijvoorbeeld doordat de netwerkkabel per ongeluk is losgemaakt).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>De verbinding is geweigerd door de peer (of er trad een time-out op).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>De externe host heeft de verbinding gesloten.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Hostadres niet gevonden.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Time-out bij socketbewerking.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Het opgegeven adres is al in gebruik en is als exclusief ingesteld.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Het opgegeven adres behoort niet tot de host.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>De proxyserver vereist verificatie of de aanmeldgegevens zijn onjuist.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>De proxyserver heeft de verbinding geweigerd of een ongeldig antwoord gestuurd.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>De proxyserver kon geen verbinding maken met de doelhost.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Starttijd van service</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Servicestarts in 7 dagen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Updatekanaal</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Updateserver</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatische updates</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Frequentie updatecontrole</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Laatste updatecontrole</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Resultaat laatste updatecontrole</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Laatste inkomende verbinding</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Geslaagde aanmeldingen in 7 dagen</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Geslaagde aanmeldingen sinds start van service</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Mislukte aanmeldingen in 7 dagen</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Mislukte aanmeldingen sinds start van service</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Verbindingen in 7 dagen</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Verbindingen sinds start van service</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Totaal aantal gebruikers</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Ingeschakelde gebruikers</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Wachtwoordbeveiliging van instellingen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 of meer</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Eenmaal per dag</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Eenmaal per week</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Eenmaal per maand</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Elke %n dag</numerusform>
            <numerusform>Elke %n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabiel</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bèta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>Geen updates</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Controle mislukt</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Niet-ondersteund pakket</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Beschadigd pakket</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installatie mislukt</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Installatie gestart</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Installatie geslaagd</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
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
        <translation>Computernaam</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Verbindingstijd</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Voer uw gebruikersnaam en wachtwoord in om u te verifiëren op de externe computer.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Verificatie mislukt.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Ongeldige gebruikersnaam of ongeldig wachtwoord.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Tweefactorauthenticatie</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Voer de 6-cijferige code uit uw authenticator-app in.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>De vorige code is niet geaccepteerd.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Tweefactorauthenticatie inschakelen</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Open een TOTP-authenticator-app (Google Authenticator, Microsoft Authenticator of een ander compatibel alternatief) en voeg een nieuw account toe door de onderstaande QR-code te scannen. Als scannen van de QR-code niet mogelijk is, typ dan de instellingssleutel in de app.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Instellingssleutel:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Voer ter bevestiging de 6-cijferige code in die de app toont:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>De vorige code is niet geaccepteerd.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Database maken</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Naam van database wijzigen</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Database verwijderen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Database openen</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>De database is al geopend.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Het hoofdwachtwoord van deze database is niet ingesteld.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>De database is geopend in een ander venster. Sluit het om de naam van de database te wijzigen.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Voer de nieuwe naam van de database in.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>De database is geopend in een ander venster. Sluit het om de database te verwijderen.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>De database &quot;%1&quot; wordt met al haar records en instellingen verwijderd.
De database verwijderen?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Kan de database niet naar de prullenbak verplaatsen. Definitief verwijderen?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Kan de database niet verwijderen.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Database #1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Kan de database niet openen.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Ongeldig hoofdwachtwoord.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Kan de database niet ontgrendelen.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Kan de database niet maken.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Kan de naam van de database niet wijzigen.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Voer het hoofdwachtwoord in om de database te ontgrendelen.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Het hoofdwachtwoord van deze database wordt op deze computer onthouden.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Voer de naam en het hoofdwachtwoord van de nieuwe database in.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Naamloze database</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (geopend)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Naam te lang. De maximale lengte van de naam is %n teken.</numerusform>
            <numerusform>Naam te lang. De maximale lengte van de naam is %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Er bestaat al een database met deze naam.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Huidige versie:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Beschikbare versie:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Beschrijving van de update:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Update wordt gedownload...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Nu bijwerken!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Informatie ophalen...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installeer de update zelf: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Er wordt een update gedownload. Na het downloaden wordt de toepassing automatisch gesloten.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Alle verbonden sessies worden beëindigd. U kunt pas weer verbinding maken als de update is voltooid.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alle niet-opgeslagen gegevens gaan verloren.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Doorgaan?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Geen updates beschikbaar.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Fout bij het ophalen van de update-informatie.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Er is een fout opgetreden bij het downloaden van de update: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Het gedownloade bestand is beschadigd.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Er is een fout opgetreden bij het installeren van de update.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>De update wordt geïnstalleerd. Even geduld.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Updateserver</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Updateserver:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Openbare sleutel:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Als er geen updateserver is opgegeven, wordt de standaardserver gebruikt. Als er geen openbare sleutel is opgegeven, wordt de ingebouwde sleutel gebruikt.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Er is een ongeldig adres voor de updateserver ingevoerd.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Voer het adres van de updateserver in.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Er is een ongeldige openbare sleutel ingevoerd.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Opslaan van de updateserver mislukt.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;geen gebruiker&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Verbindingsaanvraag</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schaduw</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Luisteren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw ingesteld</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Buiten werking</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initialiseren</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Sessietypen</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Kan de map voor de opname niet maken.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Kan het bestand voor de opname niet maken.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Er is een fout opgetreden bij het schrijven van de opname.</translation>
    </message>
</context>
</TS>
