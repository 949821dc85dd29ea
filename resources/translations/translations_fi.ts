<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Fyrel Clientin kehittäjät</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Palvelun tiedot</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Lahjoita!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versio: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client on vapaa ohjelmisto, joka on julkaistu GNU General Public License 3 -lisenssillä.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Lisenssin kopion saat täältä:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>GNU GPL -lisenssin käännöksen saat myös täältä:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linkit</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Kotisivu:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub-sivu:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Kehittäjät</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Kääntäjät</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Kolmannen osapuolen komponentit</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafiikka ja kuvat</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Kuvakkeet: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>Fyrel Clientin kehittäjät</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Sovellus</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Polku: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Lokihakemisto: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Lokitiedosto: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Koontitiedot</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git-haara: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git-commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Käännös</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Käännöspäivä: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Käännösaika: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Havaitut ongelmat</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Ongelmia ei havaittu</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versiotiedot</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Istunnon tyyppi</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Asiakkaan osoite</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Asiakkaan tietokone</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Asiakkaan versio</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>Asiakkaan käyttöjärjestelmä</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Isännän tunnus</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Isännän tietokone</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Isännän osoite</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Kansion polku on virheellinen.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Kotikansio</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Lataukset</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Tiedostot</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Sisäinen tallennustila</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-kortti</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Optinen asema</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Siirrettävä asema</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Kiinteä asema</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Verkkoasema</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM-asema</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Työpöytä-kansio</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Juurihakemisto</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Lataukset-kansio</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Kuvat-kansio</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Tiedostot-kansio</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Kamera-kansio</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Tuntematon asema</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Tietokone</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Salasana ei voi olla lyhyempi kuin %n merkki.</numerusform>
            <numerusform>Salasana ei voi olla lyhyempi kuin %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Antamasi salasana ei täytä suojausvaatimuksia!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Salasanassa on oltava pieniä ja isoja kirjaimia sekä numeroita, eikä se saa olla lyhyempi kuin %n merkki.</numerusform>
            <numerusform>Salasanassa on oltava pieniä ja isoja kirjaimia sekä numeroita, eikä se saa olla lyhyempi kuin %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Haluatko antaa toisen salasanan?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Valtuutus</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Anna käyttäjänimi ja salasana</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Käyttäjänimi:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Yhteys kertakäyttöisellä salasanalla</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Käytä tallennettuja tunnistetietoja</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Tunnistetiedot:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Tallenna kirjautumistiedot</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Salasana ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Käyttäjänimi ei voi olla tyhjä.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Fyrel-keskustelu</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Lähetä viesti</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Tallenna keskustelu...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Tyhjennä keskustelu</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Käyttäjä %1 liittyi keskusteluun (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Käyttäjä %1 poistui keskustelusta (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 kirjoittaa...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Käyttäjä %1 ei ole kirjautunut (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Käyttäjä %1 on kirjautunut (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Yhdistettyjä käyttäjiä ei ole (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Viesti on liian pitkä. Viestin enimmäispituus on %n merkki.</numerusform>
            <numerusform>Viesti on liian pitkä. Viestin enimmäispituus on %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-tiedostot (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Tiedostoa ei voitu avata kirjoittamista varten.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Tiedostoa ei voi kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Varmuuskopiota ei voi luoda hakemistoon ”%1”.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Varmuuskopiota ei voi luoda. Jotkin tietokannan tietueet ovat vioittuneet. Korjaa tai poista ne.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Varmuuskopiota ei voi luoda.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Osoitekirjaa ei voi siirtää uuteen muotoon. Vanhaa osoitekirjaa ei ole muutettu, ja siirtoa yritetään uudelleen seuraavalla käynnistyskerralla. Lisätiedot ovat lokissa.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Näytä tietokannan valintaikkuna.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Näyttöä ei voi avata. Fyrel Client tarvitsee graafisen työpöytäistunnon.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Tietokoneen nimi</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Yhteyden aika</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkkitehtuuri</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Käyttöjärjestelmä</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Määritetty reititin ei ole käytettävissä.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Reitittimen tiedot ovat vioittuneet. Muokkaa reititintä ja anna tiedot uudelleen.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Määritetty reititin ei ole verkossa.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Pyydetään yhteyttä isäntään...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Yhteystarjous vastaanotettu.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Virhe pyydettäessä yhteyttä reitittimen kautta.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Istunto alkoi.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Yhdistetään isäntään %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Yhdistetään isäntään %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Isäntä ei ole vielä käytettävissä. Odotetaan yhteyden muodostamista uudelleen...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Isännän versio on uudempi kuin asiakkaan versio (%1 &gt; %2). Päivitä sovellus.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Aikakatkaisu odotettaessa uutta yhteyttä isäntään.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Tunnistetiedot</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Käyttäjänimi:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nimi ei voi olla tyhjä.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nimi on liian pitkä. Nimen enimmäispituus on %n merkki.</numerusform>
            <numerusform>Nimi on liian pitkä. Nimen enimmäispituus on %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Virheellinen käyttäjänimi.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Käyttäjänimi ei voi olla tyhjä, ja se voi sisältää vain kirjaimia, numeroita sekä merkkejä ”_”, ”-” ja ”.”.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Salasana ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Anna käyttäjänimi, esimerkiksi %1. Toimialueeseen kuuluvassa tietokoneessa tämä on toimialuetili.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Jos tili kuuluu toiseen toimialueeseen, lisää toimialue, esimerkiksi %1 tai %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Jos kyseessä on paikallinen tili toimialueeseen kuuluvassa tietokoneessa, lisää nimen eteen %1, esimerkiksi %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-tunnistetiedot</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Käyttöjärjestelmän tunnistetiedot</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Lisää tunnistetiedot</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Muokkaa tunnistetietoja</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Tunnistetietoja ei voi lisätä</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Tunnistetietoja ei voi muokata</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Tunnistetietojen lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Tunnistetiedot ovat vioittuneet. Anna ne uudelleen.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Vie tunnistetiedot</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Valitse vietävät tunnistetiedot ja anna salasana. Tiedosto salataan, ja samaa salasanaa tarvitaan sen tuomiseen.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Poista kaikkien valinnat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Tunnistetietojen lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-tunnistetiedot (*.fyrel-credentials);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Vienti onnistui.
Viedyt tunnistetiedot: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Tiedostoa ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Tunnistetietojen vienti epäonnistui.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Luetaan tunnistetietoja...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Kirjoitetaan tunnistetietotiedostoa...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Tuo tunnistetiedot</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Valitse tiedosto, anna salasana, jolla se vietiin, ja avaa se. Valitut tunnistetiedot tuodaan, ja jo olemassa olevat korvataan.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Tiedosto:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Poista kaikkien valinnat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Tiedostoa ei voi lukea.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Tiedosto ei ole kelvollinen tunnistetietotiedosto.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Tiedostomuodon versiota ei tueta.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Tiedoston salausta ei voi purkaa annetulla salasanalla.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Tunnistetietojen tuonti epäonnistui.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel-tunnistetiedot (*.fyrel-credentials);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>On jo olemassa</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Tunnistetietoja ”%1” ei voi kirjoittaa. Tuonti keskeytettiin.
Lisätyt tunnistetiedot: %2
Korvatut tunnistetiedot: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Tuonti onnistui.
Lisätyt tunnistetiedot: %1
Korvatut tunnistetiedot: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Luetaan tunnistetietotiedostoa...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Tuodaan tunnistetietoja...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Tuodaan tunnistetietoja: %1 / %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Tuonti peruttiin.
Lisätyt tunnistetiedot: %1
Korvatut tunnistetiedot: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Käyttöjärjestelmän tunnistetiedot</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel-tunnistetiedot</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>Ei valittu</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Kirjaudu sisään</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Nykyinen salasana:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Vahvista salasana:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Uusi salasana:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Anna nykyinen salasana.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Salasana ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Salasanat eivät täsmää.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Vie tunnistetiedot...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Tuo tunnistetiedot...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Lisää tunnistetiedot</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Muokkaa tunnistetietoja</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Poista tunnistetiedot</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Haluatko varmasti poistaa tunnistetiedot ”%1”?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Tunnistetietoja ei voi poistaa.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Tietojen lukeminen epäonnistui. Luettelo ei ehkä ole ajan tasalla.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Lukitse työkalurivi</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Automaattinen koko</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Automaattinen ikkunan koko</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Siirry koko näytön tilaan tai palaa siitä</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Automaattinen vieritys</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Lähetä näppäinyhdistelmiä</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Lähetä Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Lisävalikko</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Tallenna kuvakaappaus...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Pääte</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Virranhallinta</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Sammuta</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lukitse</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Järjestelmätiedot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Sulje istunto</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Sovita ikkunaan</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Pienennä ikkuna</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Käynnistä uudelleen (vikasietotila)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Käynnistä uudelleen vikasietotilassa</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Liitä leikepöytä näppäilyinä</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Keskustelu</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aloita tallennus</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Tehtävienhallinta</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Näppäinyhdistelmät</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Lähetä näppäinyhdistelmä</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Vaihda istuntoa</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Tarkkuuden valinta</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Komentosarjat</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Lopeta tallennus</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Haluatko varmasti sammuttaa etätietokoneen?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Haluatko varmasti käynnistää etätietokoneen uudelleen?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Haluatko varmasti käynnistää etätietokoneen uudelleen vikasietotilassa?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Haluatko varmasti lopettaa käyttäjän istunnon etätietokoneessa?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Haluatko varmasti lukita käyttäjän istunnon etätietokoneessa?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skaalaus</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Haluatko varmasti suorittaa kohteen ”%1” etätietokoneessa?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Odota isäntää</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Istunto %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Istunto %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Etäkäyttäjä keskeytti istunnon</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Istunto ei ole tilapäisesti käytettävissä</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Istunto ei ole pysyvästi käytettävissä</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Odotetaan, että etäkäyttäjä vahvistaa näytön kaappauksen</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Etälaitteen näyttö on lukittu</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Virhe vastaanotettaessa videovirtaa: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Virheellinen käyttäjänimi tai salasana.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Salasana on vanhentunut.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Tili on lukittu.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Tili on poistettu käytöstä.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG-kuva (*.png);;BMP-kuva (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Kuvaa ei voitu tallentaa</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Komentosarja</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Komentosarjaa ei voi suorittaa etätietokoneessa.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Etätietokoneessa on käynnissä toinen komentosarja. Odota, että se päättyy, ja yritä uudelleen.</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tallenna kaikki</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Kyllä kaikkiin</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Ei kaikkiin</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Ei kirjautunutta käyttäjää</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Virheellinen pyyntö</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Virheellinen hakemiston tai tiedoston nimi</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Polkua ei löydy</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Polku on jo olemassa</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Asemia ei löytynyt</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Levy on täynnä</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Käyttö estetty</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Tiedostoa ei voitu avata lukemista varten</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Tiedostoa ei voitu luoda tai korvata</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Tiedostoon ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Tiedostoa ei voitu lukea</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Asema ei ole valmis</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Tuntematon virhekoodi</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Valittujen kansioiden polku on yli %L1 merkkiä pitkä.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Valituissa kansioissa on yli %L1 tiedostoa ja kansiota.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Valittujen kansioiden nimissä on yhteensä yli %L1 merkkiä.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Muokattu</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Nimi ei voi sisältää merkkejä %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Siirry yläkansioon (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Päivitä (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Luo uusi kansio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Poista valitut kohteet (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Lähetä valitut kohteet (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Asemaluettelon hakeminen epäonnistui: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Tiedostoluettelon hakeminen epäonnistui: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Hakemiston luominen epäonnistui: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Kohteen nimeäminen uudelleen epäonnistui: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>Valittuja kohteita: %1</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Lähetä	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Poista	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Luo kansio</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Kansion nimi ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Nimi sisältää virheellisiä merkkejä.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Haluatko varmasti poistaa valitut kohteet?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Tiedostojen poisto</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Nykyinen tehtävä:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Luodaan luetteloa poistettavista tiedostoista...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Poistetaan:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Peruuta tiedostojen poisto.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Poistetaan kohteita.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Tiedostoluettelon hakemisessa tapahtui virhe: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Kohteen ”%1” poistaminen epäonnistui: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ohita kaikki</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Keskeytä</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Nykyinen tehtävä:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Luodaan luetteloa kopioitavista tiedostoista...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Mistä:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Minne:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Nopeus:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Yhteensä:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Kohde:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Peruuta tiedostojen siirto.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Kopioidaan kohteita.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ohita kaikki</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Korvaa kaikki</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Kopioitavien tiedostojen jonon muodostamisessa tapahtui virhe</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Hakemiston ”%1” luominen epäonnistui: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Tiedoston ”%1” luominen epäonnistui: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Tiedoston ”%1” avaaminen epäonnistui: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Tiedoston ”%1” kirjoittaminen epäonnistui: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Levyllä ei ole tarpeeksi vapaata tilaa kohteelle ”%1”</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Tiedoston ”%1” lukeminen epäonnistui: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Tuntematon virhetyyppi tiedostoja kopioitaessa</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Paikallinen tietokone</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Etätietokone</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Istuntovirhe: %1</translation>
    </message>
</context>
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>t</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kt</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mt</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Gt</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>Tt</translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>t/s</translation>
    </message>
    <message>
        <source>kB/s</source>
        <translation>kt/s</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>Mt/s</translation>
    </message>
    <message>
        <source>GB/s</source>
        <translation>Gt/s</translation>
    </message>
    <message>
        <source>TB/s</source>
        <translation>Tt/s</translation>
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
            <numerusform>%n päivä</numerusform>
            <numerusform>%n päivää</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n tunti</numerusform>
            <numerusform>%n tuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaattinen</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Reitittimen tiedot ovat vioittuneet. Muokkaa reititintä ja anna tiedot uudelleen.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Isäntään muodostetaan yhteys reitittimen kautta, mutta reititintä ei ole määritetty. Lisää reititin tai anna isännän osoite sen tunnuksen sijaan.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Reitittimen lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Reititin on poistettu käytöstä. Ota se käyttöön reitittimen asetuksissa, jotta voit muodostaa yhteyden tähän isäntään.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Isännän osoite on virheellinen.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>Verkossa</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ei verkossa</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Isännän tunnus</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Tietokoneen nimi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Työtila</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Käyttöjärjestelmä</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkkitehtuuri</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Viimeisin yhteys</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Viimeisin muutos</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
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
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Isäntä ei ole vielä raportoinut telemetriaa.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Isännän telemetriaa ei voitu lukea.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Isännän telemetria on uudemmassa muodossa. Päivitä asiakas nähdäksesi sen.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nimi ei voi olla tyhjä.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nimi on liian pitkä. Nimen enimmäispituus on %n merkki.</numerusform>
            <numerusform>Nimi on liian pitkä. Nimen enimmäispituus on %n merkkiä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Kommentti on liian pitkä. Kommentin enimmäispituus on %n merkki.</numerusform>
            <numerusform>Kommentti on liian pitkä. Kommentin enimmäispituus on %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Annettu isännän osoite on virheellinen.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Käyttäjänimi ei voi olla tyhjä, ja se voi sisältää vain kirjaimia, numeroita sekä merkkejä ”_”, ”-” ja ”.”.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Anna sekä käyttäjänimi että salasana tai jätä molemmat tyhjiksi.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Yläryhmä:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentti:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Lisää ryhmä</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Muokkaa ryhmää</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Ryhmän lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Ryhmäluettelon lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Paikallinen</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Valitussa yläryhmässä on jo samanniminen ryhmä.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Ryhmää ei voi lisätä</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Ryhmää ei voi muokata</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Tietojen lukeminen epäonnistui. Luettelo ei ehkä ole ajan tasalla.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Isäntä</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ryhmä:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Osoite / tunnus:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Isäntänimi, IP-osoite tai tunnus</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profiili:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Käytä tallennettuja tunnistetietoja</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Käyttäjänimi:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Tunnistetiedot:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentti:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Lisää isäntä</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Muokkaa isäntää</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Tunnistetietoluettelon lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Profiililuettelon lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Tietojen lukeminen paikallisesta tietokannasta epäonnistui.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Valitussa ryhmässä on jo samanniminen isäntä.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Isäntää ei voi lisätä</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Isäntää ei voi muokata</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Ryhmäluettelon lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Paikallinen</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Isännän tietojen hakeminen paikallisesta tietokannasta epäonnistui.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Isännän tiedot ovat vioittuneet. Anna ne uudelleen.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Osoite / tunnus</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Luotu</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Muokattu</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Viimeisin yhteys</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Verkossa</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ei verkossa</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ohitettu</translation>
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
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toiminnot</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Istunnon tyyppi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Työkalurivi</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Pikayhteys...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Tunnistetiedot...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profiilit...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Asetukset...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-liitin</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Vaihda tietokantaa...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lukitse</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Aina päällimmäisenä</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Hakukenttä</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Suuret kuvakkeet</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Avaa istunnot välilehdillä</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Verkko-ohje...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Hallinta</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Haluatko varmasti sulkea sovelluksen?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Sulje kaikki istunnot, jotta voit vaihtaa tietokantaa.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Sulje kaikki valintaikkunat, jotta voit vaihtaa tietokantaa.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Sulje kaikki istunnot, jotta voit lukita sovelluksen.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Sulje kaikki valintaikkunat, jotta voit lukita sovelluksen.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Asetuksissa on tallentamattomia muutoksia. Lukitaanko sovellus tallentamatta?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Asetuksissa on tallentamattomia muutoksia. Vaihdetaanko tietokanta tallentamatta?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Asetuksissa on tallentamattomia muutoksia. Suljetaanko sovellus tallentamatta?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiilit</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>MCP-liitin on jo sovelluksen toisen ikkunan käytössä.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>MCP-liitintä ei voi ottaa käyttöön.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Tuntematon sovellus</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP-liitin. Yhdistetty: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - tekoäly on yhdistetty</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Tunnistetiedot</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Verkkoselainta ei voi avata. Verkko-ohje on osoitteessa:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Lisää ryhmä</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Poista ryhmä</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Muokkaa ryhmää</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Vaihda salasana</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Tyhjennä tapahtumat</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Lisää isäntä</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Poista isäntä</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Muokkaa isäntää</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Kopioi isäntä</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Keskustelu</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Järjestelmätiedot</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Pääte</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Lisää työtila</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Muokkaa työtilaa</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Poista työtila</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Lisää käyttäjä</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Muokkaa käyttäjää</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Poista käyttäjä</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Hyväksy</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Tallenna...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Lataa uudelleen</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Luo varmuuskopio...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Palauta varmuuskopiosta...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Päivitä tila automaattisesti</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Poista isännät</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel-varmuuskopio (*.fyrel-backup);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Vienti onnistui.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Reititin viety</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Viedyt reitittimen isännät: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Viedyt paikalliset ryhmät: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Viedyt paikalliset isännät: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Viedyt tunnistetiedot: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Viedyt profiilit: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Tuonti onnistui.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Reititin tuotu</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Tuodut reitittimen isännät: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Tuodut paikalliset ryhmät: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Tuodut paikalliset isännät: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Tuodut tunnistetiedot: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Tuodut profiilit: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Tiedostoa ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Jotkin tietokannan tietueet ovat vioittuneet. Korjaa tai poista ne ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Varmuuskopion luominen epäonnistui.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Tiedostoa ei voi lukea.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Tiedosto ei ole kelvollinen varmuuskopio.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Tiedostomuodon versiota ei tueta.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Tiedoston salausta ei voi purkaa annetulla salasanalla.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Varmuuskopiossa ei ole tietoja, joten mitään ei muutettu.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Palauttaminen varmuuskopiosta epäonnistui.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Kaikki nyt tallennettu poistetaan ja korvataan varmuuskopion sisällöllä. Myös varmuuskopioon tallennetun tilin synkronoidut tiedot reitittimessä ja tilin muissa laitteissa korvataan. Jatketaanko?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Kaikki nyt tallennettu poistetaan ja korvataan varmuuskopion sisällöllä. Jatketaanko?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Tietokanta ei ole käytettävissä.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Luo varmuuskopio</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Palauta varmuuskopiosta</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Varmuuskopio on tehty toisessa asennuksessa. Anna siellä käytetty pääsalasana.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Isännän tiedot ovat vioittuneet. Muokkaa isäntää ja anna tiedot uudelleen.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Isännän tietojen hakeminen paikallisesta tietokannasta epäonnistui.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(kopio)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Isännän lisääminen paikalliseen tietokantaan epäonnistui.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Haluatko varmasti poistaa isännän ”%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Haluatko varmasti poistaa %Ln isännän?</numerusform>
            <numerusform>Haluatko varmasti poistaa %Ln isäntää?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Isäntää ei voi poistaa</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>%n valituista isännistä ei voitu poistaa.</numerusform>
            <numerusform>%n valituista isännistä ei voitu poistaa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Haluatko varmasti poistaa työtilan ”%1”?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Työtilan poistaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Haluatko varmasti poistaa ryhmän ”%1”? Tähän ryhmään tai sen aliryhmiin määritetyt isännät siirretään työtilan juureen.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Ryhmän poistaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Istuntotyyppi ”%1” ei ole käytettävissä Pikatuessa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Perutaan...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Tarkistetaan varmuuskopiota: %1/%2 tietuetta</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Luetaan osoitekirjaa...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Luetaan osoitekirjaa: %1/%2 tietuetta</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Luetaan tiedostoa...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Kirjoitetaan osoitekirjaa...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Kirjoitetaan tiedostoa...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Poistettu %1 / %2 isäntää...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Poisto peruttiin.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln valituista isännistä poistettiin.</numerusform>
            <numerusform>%Ln valituista isännistä poistettiin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tallenna kaikki</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Kyllä kaikkiin</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Ei kaikkiin</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Yhteyden muodostaminen relay-palvelimeen epäonnistui</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Isännän tunnus</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Isännän osoite</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Asiakkaan osoite</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Siirretty</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Kesto</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Joutoaika</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Järjestelmän joutoprosessi</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Tuntematon prosessi</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Työpöydän ominaisuudet</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Ota ääni käyttöön</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Ota leikepöytä käyttöön</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Näytä etäosoittimen muoto</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Näytä etäosoittimen sijainti</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Poista työpöydän tehosteet käytöstä</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Poista työpöydän taustakuva käytöstä</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Lukitse tietokone yhteyden katketessa</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Estä etäsyöte</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Lähetä näppäinyhdistelmiä</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Työpöydän näyttö</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Ensisijainen tarkkuus:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Laatu:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Skaalaa kuva ikkunan kokoon isännän puolella</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Työpöydän tallennus</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Aloita istuntojen tallennus automaattisesti yhdistettäessä</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP-yhteydet</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Salli suorat yhteydet</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Salli UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Salli PCP-protokolla</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Salli NAT-PMP-protokolla</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Salli UPnP-protokolla</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Lisää profiili...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Nimeä profiili uudelleen...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Poista profiili</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nimi ei voi olla tyhjä.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nimi on liian pitkä. Nimen enimmäispituus on %n merkki.</numerusform>
            <numerusform>Nimi on liian pitkä. Nimen enimmäispituus on %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Samanniminen profiili on jo olemassa.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Lisää profiili</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Profiilia ei voi lisätä.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Profiilin lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Nimeä profiili uudelleen</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Profiilia ei voi nimetä uudelleen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Haluatko varmasti poistaa profiilin ”%1”?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Profiilia ei voi poistaa.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Valitse polku</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Profiililuettelon lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Profiilia ei voi tallentaa.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Profiili on vioittunut. Korjaa tai poista se.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Perutaan...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Viimeistellään ennen sovelluksen sulkemista...</translation>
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
        <translation>Pikayhteys</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Isäntänimi, IP-osoite tai tunnus</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Annettu isännän osoite on virheellinen.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Yhteyden aika</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Varannon koko</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Tietokoneen nimi</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkkitehtuuri</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Käyttöjärjestelmä</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Reititin %1 ei suorittanut kaksivaiheista todennusta. Kirjautuminen ei ole mahdollista.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Kirjauduttu toisena käyttäjänä. Tietojen synkronointi on poistettu käytöstä.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Alkaen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Päättyen</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Asiakkaan osoite tai tietokoneen nimi</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Asiakas</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>Isännän tunnus, tietokoneen nimi tai osoite</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Isäntä</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Nollaa suodatin</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Kohteita sivulla:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Kaikki istuntotyypit</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n merkintä</numerusform>
            <numerusform>%n merkintää</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-tiedostot (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Tiedostoa ei voitu avata kirjoittamista varten.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Tiedostoa ei voi kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Kohteita sivulla:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n asiakas</numerusform>
            <numerusform>%n asiakasta</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Haluatko varmasti katkaista yhteyden asiakkaaseen ”%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Haluatko varmasti katkaista yhteyden %n asiakkaaseen?</numerusform>
            <numerusform>Haluatko varmasti katkaista yhteyden %n asiakkaaseen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Yhteyden katkaiseminen %n valittuun asiakkaaseen epäonnistui.</numerusform>
            <numerusform>Yhteyden katkaiseminen %n valittuun asiakkaaseen epäonnistui.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-tiedostot (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Tiedostoa ei voitu avata kirjoittamista varten.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Tiedostoa ei voi kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Tapahtumahistoria tyhjennetty.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Tietojen synkronointi nollataan, kun yhteys reitittimeen %1 on muodostettu.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Yhdistetään reitittimeen %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Liian monta epäonnistunutta yritystä. Reititin %1 hyväksyy koodeja uudelleen noin %2 minuutin kuluttua.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Reititin %1 ei hyväksynyt koodia.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Reititin %1 odottaa kaksivaiheisen todennuksen koodia.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Yhteys reitittimeen %1 muodostettu.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Reitittimen %1 versio on uudempi kuin asiakkaan versio (%2 &gt; %3). Päivitä asiakas.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Verkkovirhe: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Yhteys reitittimeen %1 katkaistu.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Tietojen synkronointi on käytössä.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Synkronointiavainta ei voi avata tilin salasanalla. Kirjaudu nykyisellä salasanalla laitteessa, joka on jo synkronoitu.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Synkronointivirhe: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Reititin palautti virheellisen vastauksen synkronointiin.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Synkronointi pysähtyi tämän laitteen virheen vuoksi.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Reitittimen %1 käyttäjää ei voi tallentaa. Tietojen synkronointi ei toimi tässä yhteydessä.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Reititin hylkäsi pyynnön.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Tuntematon sisäinen virhe.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Virheellinen merkinnän tunnus.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Välitettiin virheellisiä tietoja.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Tietue, jolla on annettu nimi, on jo olemassa.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Tietuetta ei löydy. Luettelo ei ehkä ole ajan tasalla.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Käyttö estetty.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Tiedot ovat muuttuneet reitittimessä. Päivitä luettelo ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Yhteys reitittimeen katkesi.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Isäntä, jolla on annettu tunnus, ei ole verkossa.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Relay-palvelimia ei ole käytettävissä tai avainvaranto on tyhjä.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Liian monta yhteyspyyntöä. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Tietueiden enimmäismäärä on saavutettu.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Tuntematon virhetyyppi.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Yläryhmä:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentti:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Lisää ryhmä</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Muokkaa ryhmää</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Ryhmäluettelon hakeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Ryhmän nimi ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Tuntematon sisäinen virhe.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Kohteita sivulla:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n isäntä</numerusform>
            <numerusform>%n isäntää</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Isännän ominaisuudet</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Näyttönimi:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentti:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Työtila:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ryhmä:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profiili:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Käytä tallennettuja tunnistetietoja</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Käyttäjänimi:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Tunnistetiedot:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Profiililuettelon lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Tunnistetietoluettelon lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Isännän tunnistetietojen lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Isännän tunnistetiedot ovat vioittuneet. Anna ne uudelleen.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Työtilaluettelon hakeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Ei määritetty</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Ryhmäluettelon hakeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Anna sekä käyttäjänimi että salasana tai jätä molemmat tyhjiksi.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Tunnistetietojen tallentaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Profiilin tallentaminen epäonnistui.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>Isännän tunnus</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Käyttöjärjestelmä</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkkitehtuuri</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Nollaa suodatin</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Kohteita sivulla:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Kaikki työtilat</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Ei missään työtilassa</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n isäntä</numerusform>
            <numerusform>%n isäntää</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Haluatko varmasti katkaista yhteyden isäntään ”%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Haluatko varmasti katkaista yhteyden %n isäntään?</numerusform>
            <numerusform>Haluatko varmasti katkaista yhteyden %n isäntään?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Yhteyden katkaiseminen %n valittuun isäntään epäonnistui.</numerusform>
            <numerusform>Yhteyden katkaiseminen %n valittuun isäntään epäonnistui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n isäntä poistetaan.</numerusform>
            <numerusform>%n isäntää poistetaan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Isännän poistaminen poistaa kaikki sen reititinyhteyden määritykset, ja sovellus poistetaan isännästä. Toimintoa ei voi kumota. Haluatko varmasti jatkaa?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>%n valituista isännistä ei voitu poistaa.</numerusform>
            <numerusform>%n valituista isännistä ei voitu poistaa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Päivitysten tarkistaminen epäonnistui %n valitussa isännässä.</numerusform>
            <numerusform>Päivitysten tarkistaminen epäonnistui %n valitussa isännässä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-tiedostot (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Tiedostoa ei voitu avata kirjoittamista varten.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Tiedostoa ei voi kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Reititin lähetti %1 riviä %2 rivin sivulle; vain ensimmäiset %2 näytetään.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Haluatko varmasti katkaista yhteyden vertaiseen ”%1”?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Haluatko varmasti katkaista yhteyden relay-palvelimeen ”%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Haluatko varmasti katkaista yhteyden %n relay-palvelimeen?</numerusform>
            <numerusform>Haluatko varmasti katkaista yhteyden %n relay-palvelimeen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Yhteyden katkaiseminen %n valittuun relay-palvelimeen epäonnistui.</numerusform>
            <numerusform>Yhteyden katkaiseminen %n valittuun relay-palvelimeen epäonnistui.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-tiedostot (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Tiedostoa ei voitu avata kirjoittamista varten.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Tiedostoa ei voi kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Reititin hyväksyi uuden salasanan, mutta tietuetta ei päivitetty.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Reititin ei vahvistanut muutosta. Tallennettu salasana on ennallaan; jos reititin otti sen käyttöön, kirjaudu uudella salasanalla.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Reititin odottaa kaksivaiheisen todennuksen koodia.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Anna koodi</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Päivämäärä ja aika</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Tapahtuma</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Kaksivaiheinen todennus on estetty liian monen epäonnistuneen yrityksen jälkeen.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Tälle reitittimelle on määritettävä kaksivaiheinen todennus.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Määritä</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Kohteita sivulla:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Isännän hyväksyminen antaa sille pysyvän pääsyn reitittimeen. Haluatko varmasti hyväksyä isännän ”%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Isäntien hyväksyminen antaa niille pysyvän pääsyn reitittimeen. Haluatko varmasti hyväksyä %n isännän?</numerusform>
            <numerusform>Isäntien hyväksyminen antaa niille pysyvän pääsyn reitittimeen. Haluatko varmasti hyväksyä %n isäntää?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Isännän hyväksyminen epäonnistui.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>%n valituista isännistä ei voitu hyväksyä.</numerusform>
            <numerusform>%n valituista isännistä ei voitu hyväksyä.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Käyttäjän ominaisuudet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Salasana (uudelleen):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Käyttöoikeustaso:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Sähköposti:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Poista käyttäjätili käytöstä</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Nollaa kaksivaiheinen todennus</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Istunnot</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Kirjautunut</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Viimeisin toiminta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kirjaa ulos</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Kirjaa kaikki ulos</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Järjestelmänvalvoja</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Ylläpitäjä</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operaattori</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Käyttäjäluettelon hakeminen epäonnistui.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Käyttäjä poistettiin toisesta konsolista.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Muuta kaksoisnapsauttamalla</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Reititin säilyttää tallennetun sähköpostiosoitteen: osoitteen voi vaihtaa, mutta sitä ei voi poistaa.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>Sähköpostiosoite on virheellinen.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Käyttäjänimi ei voi olla tyhjä, ja se voi sisältää vain kirjaimia, numeroita sekä merkkejä _, -, . ja @. Se ei voi koostua pelkistä numeroista.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Antamasi salasanat eivät täsmää.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Salasana ei voi olla pidempi kuin %n merkki.</numerusform>
            <numerusform>Salasana ei voi olla pidempi kuin %n merkkiä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Salasana ei voi olla lyhyempi kuin %n merkki.</numerusform>
            <numerusform>Salasana ei voi olla lyhyempi kuin %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Antamasi salasana ei täytä suojausvaatimuksia!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Salasanassa on oltava pieniä ja isoja kirjaimia sekä numeroita, eikä se saa olla lyhyempi kuin %n merkki.</numerusform>
            <numerusform>Salasanassa on oltava pieniä ja isoja kirjaimia sekä numeroita, eikä se saa olla lyhyempi kuin %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Haluatko antaa toisen salasanan?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Tuntematon sisäinen virhe käyttäjää luotaessa tai muokattaessa.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Antamasi käyttäjänimi on jo olemassa.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Kaksivaiheisen todennuksen nollaaminen kirjaa sinut ulos kaikista istunnoista, ja sinun on rekisteröidyttävä uudelleen seuraavalla kirjautumiskerralla. Jatketaanko?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Kaksivaiheisen todennuksen nollaaminen kirjaa tämän käyttäjän ulos kaikista istunnoista, ja hänen on rekisteröidyttävä uudelleen seuraavalla kirjautumiskerralla. Jatketaanko?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Nykyisen istuntosi tunnussana.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Tämä on nykyisen istuntosi tunnussana. Sen kumoaminen katkaisee yhteytesi. Jatketaanko?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Haluatko varmasti kirjata tämän käyttäjän ulos tästä istunnosta?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Haluatko varmasti kirjata tämän käyttäjän ulos kaikista istunnoista?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Kohteita sivulla:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Käyttäjäluettelon hakeminen epäonnistui.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n käyttäjä</numerusform>
            <numerusform>%n käyttäjää</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Sisäistä käyttäjää ei voi poistaa.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Haluatko varmasti poistaa käyttäjän ”%1”?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Työtilaluettelon hakeminen epäonnistui.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Työtila poistettiin toisesta konsolista.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Käyttäjäluettelon hakeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Työtilan nimi ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Työtila, jolla on annettu nimi, on jo olemassa.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Työtilaa muutettiin toisesta konsolista. Luetteloita päivitetään - tarkista muutokset ja tallenna uudelleen.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Haluatko varmasti poistaa isännän työtilasta?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Työtilan ominaisuudet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentti:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Käyttöoikeus</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Käytettävissä olevat käyttäjät</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Myönnä käyttöoikeus valitulle käyttäjälle</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Peruuta valitun käyttäjän käyttöoikeus</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Käyttäjät, joilla on käyttöoikeus</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Isännät</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Määrittämättömät isännät</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Siirrä valittu isäntä työtilaan</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Poista valittu isäntä työtilasta</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Työtilan isännät</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Komentosarja on käynnissä...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Komentosarja päättyi.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Osoite / tunnus</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Reititin</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln tulos</numerusform>
            <numerusform>%Ln tulosta</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Haetaan…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>yli %L1 tulosta</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Näyttö %1 (ensisijainen)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Näyttö %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Koko työpöytä</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Jatkaminen odottaa</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Keskeyttäminen odottaa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Käynnistys odottaa</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Pysäytys odottaa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Pysäytetty</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuaalinen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Käynnistysvaihe</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Järjestelmä</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Järjestelmätiedot</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Keskustelu</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Pääte</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>Asetuksissa on tallentamattomia muutoksia. Asennetaanko päivitys tallentamatta?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Kieli:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Teema:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Näyttönimi yhdistettäessä:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Anna nimi tai jätä kenttä tyhjäksi</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Pyydä vahvistus sovellusta suljettaessa</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Reititin</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Reitittimen tiedot ovat vioittuneet. Anna ne uudelleen.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Osoite:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Isäntänimi tai IP-osoite</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Käyttöoikeustaso:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Käyttäjänimi:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Synkronoi tiedot</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Nollaa synkronointi...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Välityspalvelin</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Portti:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varmuuskopiointi</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Luo varmuuskopioita sovelluksen käynnistyessä</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Hakemisto:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Säilytä varmuuskopiot:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Suojaus</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Lukitse käyttämättömyyden jälkeen:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Avaa lukitus automaattisesti käynnistettäessä</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Vaihda pääsalasana...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Tallenna asetukset</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP-liitin</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Salli MCP:n käyttö</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Lisää tämä komento tekoälysovelluksen MCP-palvelimiin:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Sallitut istuntotyypit</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toiminnot</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Vahvista toiminnot automaattisesti</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Salli kirjautuminen tallennetuilla tunnistetiedoilla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitys</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Tarkista päivitykset käynnistettäessä</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Päivityskanava:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Päivityspalvelin:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Julkinen avain:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Vaihda päivityspalvelin...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Asetuksissa on tallentamattomia muutoksia. Suljetaanko välilehti tallentamatta?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 viikko</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 viikkoa</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 kuukausi</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 kuukautta</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 vuosi</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Järjestelmänvalvoja</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Ylläpitäjä</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operaattori</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Älä lukitse</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuutti</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuuttia</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuuttia</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuuttia</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 tunti</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ei välityspalvelinta</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Valitse polku</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Asetusten tallentaminen epäonnistui.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Uusi kieli otetaan käyttöön, kun sovellus käynnistetään uudelleen.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Reitittimen lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Annettu reitittimen osoite on virheellinen.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Käyttäjänimi ei voi olla tyhjä, ja se voi sisältää vain kirjaimia, numeroita sekä merkkejä _, - ja .</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Salasana ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Reitittimen tallentaminen epäonnistui.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Tämän laitteen synkronoidut tiedot lähetetään tilin ”%1” tallennustilaan. Jatketaanko?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Reitittimessä ja tilin muissa laitteissa olevat synkronoidut tiedot korvataan tämän laitteen tiedoilla. Nollataanko synkronointi?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Synkronoinnin nollaaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Avaa lukitus automaattisesti</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Anna pääsalasana, jotta sovelluksen lukitus avataan automaattisesti käynnistettäessä.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Virheellinen pääsalasana.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Tietokannan lukitusta ei voi avata.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Automaattista lukituksen avaamista ei voi ottaa käyttöön.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Vaihda pääsalasana</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Anna nykyinen salasanasi ja valitse uusi.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Virheellinen nykyinen salasana.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Jotkin tietokannan tietueet ovat vioittuneet. Korjaa tai poista ne ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Salasanaa ei voi vaihtaa.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Asetukset otetaan käyttöön, kun sovellus käynnistetään uudelleen.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Vakaa</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beeta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>Välityspalvelimen asetuksia ei voi lukea.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Annettu välityspalvelimen osoite on virheellinen.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Paikallinen</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Tietojen lukeminen epäonnistui. Luettelo ei ehkä ole ajan tasalla.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Salasana ei voi olla lyhyempi kuin %n merkki.</numerusform>
            <numerusform>Salasana ei voi olla lyhyempi kuin %n merkkiä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Salasana ei voi olla pidempi kuin %n merkki.</numerusform>
            <numerusform>Salasana ei voi olla pidempi kuin %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Antamasi salasana ei täytä suojausvaatimuksia!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Salasanassa on oltava pieniä ja isoja kirjaimia sekä numeroita, eikä se saa olla lyhyempi kuin %n merkki.</numerusform>
            <numerusform>Salasanassa on oltava pieniä ja isoja kirjaimia sekä numeroita, eikä se saa olla lyhyempi kuin %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Haluatko antaa toisen salasanan?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Haluatko varmasti poistaa ryhmän ”%1”?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Ryhmää ei voi poistaa</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Vaihda salasana</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Salasanaa vaihdetaan. Odotetaan, että istunto kirjautuu uudelleen...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Ryhmän siirtäminen epäonnistui.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Valitussa yläryhmässä on jo samanniminen ryhmä.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Valitussa ryhmässä on jo samanniminen isäntä.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Isännän siirtäminen valittuun ryhmään epäonnistui.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n valituista isännistä ei siirretty, koska valitussa ryhmässä on jo samannimisiä isäntiä.</numerusform>
            <numerusform>%n valituista isännistä ei siirretty, koska valitussa ryhmässä on jo samannimisiä isäntiä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>%n valituista isännistä ei voitu siirtää.</numerusform>
            <numerusform>%n valituista isännistä ei voitu siirtää.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Isäntien siirtäminen valittuun ryhmään epäonnistui.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Reititin lähetti %1 työtilaa; vain ensimmäiset %2 näytetään.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Reititin lähetti työtilan ”%2” %1 ryhmää; vain ensimmäiset %3 näytetään.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Siirrä isännät</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Siirretty %1 / %2 isäntää...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Siirto peruttiin.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln valituista isännistä siirrettiin.</numerusform>
            <numerusform>%Ln valituista isännistä siirrettiin.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Reitittimen työtiloissa on yhteensä yli %1 ryhmää; %2 työtilan ryhmiä ei näytetä kokonaan.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>Reititin</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>Käyttöloki</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Asiakkaat</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Hyväksytyt isännät</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Pikatuki</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Relay-palvelimet</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Hyväksymättömät isännät</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Käyttäjät</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Julkaisija</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Hae Googlesta</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Prosessin nimi</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokolla</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Paikallinen osoite</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Paikallinen portti</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Etäosoite</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Etäportti</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tila</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Ohjaimen toimittaja</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Laitteen tunnus</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Hae Googlesta</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Taulukko</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Käynnistystyyppi</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Suoritettava tiedosto</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Ensimmäinen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Viimeinen</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Tapahtumien tyyppi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Tapahtuman tunnus</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Tiedostopolku</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Lukitusten määrä</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Muisti</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Istunnon tunnus</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Polku</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Kohde</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Peite</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Mittari</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Käynnistystyyppi</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tili</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Suoritettava tiedosto</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Asema</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Kopioi rivi</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Kopioi nimi</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Kopioi arvo</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Tallenna (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Tulosta (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Päivitä (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-tiedosto</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-tiedosto (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Tiedoston tallentaminen epäonnistui: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Laitteisto</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Suoritin</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Laitteet</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Asemat</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Näytönohjaimet</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Näytöt</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Tulostimet</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Virranhallinta-asetukset</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmisto</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Sovellukset</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Ohjaimet</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Palvelut</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Prosessit</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lisenssit</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Verkkosovittimet</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Reitit</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Yhteydet</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Verkkojaot</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Avoimet tiedostot</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Käyttöjärjestelmä</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Ympäristömuuttujat</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Tapahtumalokit</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Käyttäjät</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Käyttäjäryhmät</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Isäntä lähetti luettelon, jossa on yli %1 kohdetta; vain ensimmäiset %1 näytetään.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Isäntä lähetti luetteloita, joissa on yli %1 kohdetta; kustakin näytetään vain ensimmäiset %1.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Isäntä lähetti luetteloita, jotka ovat pidempiä kuin tämä sivu säilyttää; kustakin näytetään vain ensimmäiset kohteet.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Isäntä lähetti tekstin, joka on pidempi kuin %1; vain sen alku näytetään.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Isäntä lähetti %1 tekstiä, jotka ovat pidempiä kuin %2; kustakin näytetään vain alku.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Suorittimen ominaisuudet</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Välimuistit</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Käskykanta</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Suojausominaisuudet</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Virranhallintaominaisuudet</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Virtualisointiominaisuudet</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Muut ominaisuudet</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Kotelot</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fyysiset ytimet</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Loogiset ytimet</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1-datavälimuisti</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1-käskyvälimuisti</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-välimuisti</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assosiatiivisuus</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Täysin assosiatiivinen</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1-tie</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Rivin koko</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 tavua</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Joukot</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Jaettu</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 säiettä</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>DMI-ominaisuudet</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Emolevy</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Kotelo</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Suorittimet</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Välimuistit</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Porttiliittimet</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Järjestelmäpaikat</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Sisäänrakennetut laitteet</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM-merkkijonot</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Määritysasetukset</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Muistiryhmät</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Muistilaitteet</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Muistivirheet</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Muistiryhmien osoitteet</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Muistilaitteiden osoitteet</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Jänniteanturit</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Jäähdytyslaitteet</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Lämpötila-anturit</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Virta-anturit</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Järjestelmän käynnistys</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Lisätiedot</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM-laite</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Suorittimen lisätiedot</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Laiteohjelmistoluettelo</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Levy %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Kotelo %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Suoritin %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1-välimuisti</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Portti %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Paikka %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Laite %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Ryhmä %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Tietue %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Alue %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Anturi %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Merkintä %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Laiteohjelmisto %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Toimittaja</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Julkaisupäivä</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM-koko</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisio</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Laiteohjelmiston revisio</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Tuote</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Inventaariotunniste</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Sijainti kotelossa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Isäntälevy</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Vaatii tytärlevyn</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Irrotettava</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Vaihdettava</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Käytönaikaisesti vaihdettava</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Lukko</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU-numero</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Tila käynnistettäessä</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Virtalähteen tila</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Lämpötila-tila</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Suojauksen tila</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Korkeus</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Virtajohdot</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Perhe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Kannan nimitys</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Kanta</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Kannan tyyppi</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Jännite</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Ulkoinen kello</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Enimmäisnopeus</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Nykyinen nopeus</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Ytimien määrä</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Käytössä olevat ytimet</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Säikeiden määrä</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Käytössä olevat säikeet</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Osanumero</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64-bittinen</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Moniytiminen</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Laitteistosäie</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Suoritussuojaus</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Parannettu virtualisointi</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Virran/suorituskyvyn hallinta</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Asennettu koko</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Enimmäiskoko</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Toimintatila</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM-tyyppi</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Tuetut SRAM-tyypit</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Virheenkorjauksen tyyppi</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Assosiatiivisuus</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Kannassa</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Portin tyyppi</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Sisäinen tunniste</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Sisäisen liittimen tyyppi</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Ulkoinen tunniste</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Ulkoisen liittimen tyyppi</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Nimitys</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Dataväylän leveys</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Nykyinen käyttö</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Väyläosoite</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V saatavilla</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V saatavilla</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Jaettu</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME-signaali</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Käytönaikainen kytkentä</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus-signaali</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Haaroitus</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Tyypin esiintymä</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Merkkijono %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Asetus %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Käyttötarkoitus</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Virheenkorjaus</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Enimmäiskapasiteetti</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Laitteiden määrä</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Pankki</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Tyypin tiedot</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Muototekijä</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tekniikka</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Määritetty nopeus</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Kokonaisleveys</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bittiä</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Datan leveys</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Vähimmäisjännite</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Enimmäisjännite</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Määritetty jännite</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Laiteohjelmiston versio</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Pysyvän muistin koko</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Haihtuvan muistin koko</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Välimuistin koko</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Looginen koko</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Rakeisuus</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Toimittajan syndrooma</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Muistiryhmän osoite</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Laitteen osoite</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resoluutio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 tavua</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Alkuosoite</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Loppuosoite</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Osion leveys</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Rivin sijainti osiossa</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Lomituksen sijainti</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Lomitetun datan syvyys</translation>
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
        <translation>Nimellisarvo</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Enimmäisarvo</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Vähimmäisarvo</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranssi</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Tarkkuus</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Jäähdytysyksikköryhmä</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nimellisnopeus</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 r/min</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Käynnistyksen tila</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Merkkijono</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Viitattu kahva</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Viitattu siirtymä</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Toimittajan tunnus</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Määrityksen versio</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Määritettävissä laiteohjelmistolla</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Määritettävissä ohjelmistolla</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>OEM:n määritettävissä</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Suoritin</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkkitehtuuri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Version muoto</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Vanhin tuettu versio</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Tunnuksen muoto</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Levykuvan koko</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Päivitettävissä</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Kirjoitussuojattu</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Komponentti %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Liittyvät komponentit</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS-versio</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Rakenteet</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Rakenteiden koko</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Jatkaminen odottaa</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Keskeyttäminen odottaa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Käynnistys odottaa</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Pysäytys odottaa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Pysäytetty</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuaalinen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Käynnistysvaihe</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Järjestelmä</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Polku</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Laiteohjelmiston revisio</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Väylän tyyppi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tietovälineen tyyppi</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Pyörivä</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Pyörimisnopeus</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 r/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Välimuistin koko</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Irrotettava</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Sovellus</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Suojaus</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Onnistuneet valvontatapahtumat</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Epäonnistuneet valvontatapahtumat</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Isäntä lähetti enemmän tapahtumia kuin pyydetyt %1; vain ensimmäiset %1 näytetään.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Omistaja</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisaatio</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Tuoteavain</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Tuotetunnus</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Lisenssin versio</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Lisenssin tyyppi</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Tuntematon kenttä</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Koko nimi</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Kotihakemisto</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Salasana vanhentunut</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Salasana ei vanhene</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Viimeisin kirjautuminen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Ryhmät</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Näytön nimi</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Valmistajan nimi</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Näytön tunnus</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID-versio</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Valmistuspäivä</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Viikko %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Kuvan koko</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1×%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Lävistäjä</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Tarkkuus</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Vaakataajuus</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Pystytaajuus</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pikselikello</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Pikselikellon enimmäisarvo</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Tulosignaalin tyyppi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Tuetut ominaisuudet</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Tuetut videotilat</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analoginen</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaalinen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Sovittimen nimi</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Liitännän tyyppi</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Yhteyden nopeus</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-osoite</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP käytössä</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-palvelin</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP-palvelin nro %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Osoite nro %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Yhdyskäytävä nro %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Paikallinen polku</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Nykyiset käyttökerrat</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Käyttökertojen enimmäismäärä</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Ei rajoitettu</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Valmistuspäivä</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Yksilöllinen tunnus</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Suunniteltu kapasiteetti</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Täyden latauksen kapasiteetti</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Kuluminen</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Nykyinen kapasiteetti</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Jännite</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Latautuu</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kriittinen</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Purkautuu</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Verkkovirta kytketty</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Virtalähde</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Akun tila</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Akun varaus prosentteina</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Akun kesto täydellä latauksella</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Akun jäljellä oleva kesto</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Akku nro %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>DC-akku</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>AC-verkkovirta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Ei akkua</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Ohjain</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Jaettu</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Jakonimi</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Töiden määrä</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Tuntematon prosessi</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Järjestelmän joutoprosessi</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Jatkaminen odottaa</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Keskeyttäminen odottaa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Käynnistys odottaa</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Pysäytys odottaa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Pysäytetty</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Manuaalinen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Käynnistysvaihe</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Järjestelmä</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Määrite</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Huonoin</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Kynnys</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raaka-arvo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Kuntotiedot</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ei saatavilla</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Tuntematon määrite</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Aina hyväksytty</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Arvo on normaali</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Varoitus. Arvo ennakoi vikaa</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Varoitus. Arvo ei ole normaali</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Varakapasiteetti on alle kynnyksen</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Lämpötila on käyttöalueen ulkopuolella</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Luotettavuus on heikentynyt</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Tietoväline on vain luku -tilassa</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Haihtuvan muistin varmistuslaite on vioittunut</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Pysyvän muistin alue on epäluotettava</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kriittinen varoitus</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Lämpötila-anturi %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Käytettävissä oleva vara</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Käytettävissä olevan varan kynnys</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Käyttöprosentti</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Luetut tiedot</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Kirjoitetut tiedot</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Isännän lukukomennot</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Isännän kirjoituskomennot</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Ohjaimen varattu aika</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Virtajaksot</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Käyttöaika</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Hallitsemattomat sammutukset</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Tietovälinevirheet</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Virhelokin merkinnät</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Aika varoituslämpötilassa</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Aika kriittisessä lämpötilassa</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Toimialue</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Työryhmä</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Käynnissäoloaika</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Tietokone</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Isännän versio</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Asiakkaan versio</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Reitittimen versio</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Fyrel-tiedot</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arkkitehtuuri</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Lisenssiavain</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Asennuspäivä</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Viimeisin käyttäjä</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Käyttöjärjestelmä</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Emolevy</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Toimittaja</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Kotelot</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Ytimet</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Säikeet</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Suoritin</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Muisti</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 vapaana)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Loogiset asemat</translation>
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
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Sovittimen merkkijono</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS-merkkijono</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Piirin tyyppi</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC-tyyppi</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Väylä %1, laite %2, funktio %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Muistin koko</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Käytetty muisti</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Jaetun muistin koko</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Käytetty jaettu muisti</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Muistin taajuus</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Ohjaimen päivämäärä</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Ohjaimen versio</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Ohjaimen toimittaja</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Ohjainmalli</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Enimmäislämpötila</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Tuulettimen nopeus</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 r/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Tuulettimen enimmäisnopeus</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Virrankulutus</translation>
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
        <translation>Järjestelmätiedot</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Tehtävienhallinta</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Prosessit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Prosessin tunnus</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Istunnon tunnus</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Suoritin</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Muisti (yksityinen työjoukko)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Muisti (työjoukko)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Muisti (työjoukon huippu)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Muisti (työjoukon muutos)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Säikeet</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Levykuvan polku</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Lopeta tehtävä</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Palvelut</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Käynnistystyyppi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Käyttäjät</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Asiakkaan nimi</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Istunnon nimi</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Kirjaa ulos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Käynnistä</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Prosessit: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Suorittimen kuormitus: %1 %</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Fyysinen muisti: %1 %</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Haluatko varmasti lopettaa prosessin ”%1”?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Haluatko varmasti katkaista käyttäjän ”%1” istunnon?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Haluatko varmasti lopettaa käyttäjän ”%1” istunnon?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Päivitysnopeus</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Tietoliikenneprotokollan rikkomus.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Väärä käyttäjänimi tai salasana.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Salausvirhe (viestin salaus tai salauksen purku epäonnistui).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Määritetty istuntotyyppi ei ole sallittu käyttäjälle.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Sovelluksen, johon yhdistät, versio on vanhempi kuin vanhin tuettu versio.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Verkossa tapahtui virhe (esim. verkkokaapeli irrotettiin vahingossa).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Vertainen hylkäsi yhteyden (tai aikakatkaisu).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Etäisäntä sulki yhteyden.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Isännän osoitetta ei löytynyt.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Pistokkeen toiminto aikakatkaistiin.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Määritetty osoite on jo käytössä ja on asetettu yksinomaiseksi.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Määritetty osoite ei kuulu isännälle.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Välityspalvelin vaatii todennuksen tai tunnistetiedot ovat väärät.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Välityspalvelin hylkäsi yhteyden tai lähetti virheellisen vastauksen.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Välityspalvelin ei voinut muodostaa yhteyttä kohdeisäntään.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Tapahtui tuntematon virhe.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Palvelun käynnistysaika</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Palvelun käynnistyksiä 7 päivän aikana</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Päivitykset</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Päivityskanava</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Päivityspalvelin</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automaattiset päivitykset</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Päivitysten tarkistustiheys</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Viimeisin päivitysten tarkistus</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Viimeisimmän päivitysten tarkistuksen tulos</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Yhteydet</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Viimeisin saapuva yhteys</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Onnistuneet kirjautumiset 7 päivän aikana</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Onnistuneet kirjautumiset palvelun käynnistyksen jälkeen</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Epäonnistuneet kirjautumiset 7 päivän aikana</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Epäonnistuneet kirjautumiset palvelun käynnistyksen jälkeen</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Reititin</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Yhteydet 7 päivän aikana</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Yhteydet palvelun käynnistyksen jälkeen</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Käyttäjät</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Käyttäjiä yhteensä</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Käytössä olevat käyttäjät</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Suojaus</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Asetusten salasanasuojaus</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 tai enemmän</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Kerran päivässä</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Kerran viikossa</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Kerran kuukaudessa</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>%n päivän välein</numerusform>
            <numerusform>%n päivän välein</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Vakaa</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beeta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>Ei päivityksiä</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Paketti ei ole tuettu</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Lataus epäonnistui</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Vioittunut paketti</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Asennus epäonnistui</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Asennus aloitettu</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Asennus onnistui</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
</context>
<context>
    <name>TempHostListModel</name>
    <message>
        <source>ID</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Tietokoneen nimi</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Käyttöjärjestelmä</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Yhteyden aika</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Anna käyttäjänimesi ja salasanasi todentaaksesi etätietokoneessa.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Todennus epäonnistui.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Virheellinen käyttäjänimi tai salasana.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Kaksivaiheinen todennus</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Anna todennussovelluksen 6-numeroinen koodi.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Edellistä koodia ei hyväksytty.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Ota kaksivaiheinen todennus käyttöön</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Avaa TOTP-todennussovellus (Google Authenticator, Microsoft Authenticator tai mikä tahansa yhteensopiva vaihtoehto) ja lisää uusi tili skannaamalla alla oleva QR-koodi. Jos QR-koodin skannaus ei ole mahdollista, kirjoita määritysavain sovellukseen.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Määritysavain:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Vahvista antamalla sovelluksen näyttämä 6-numeroinen koodi:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Edellistä koodia ei hyväksytty.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Avaa lukitus</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Luo tietokanta</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Nimeä tietokanta uudelleen</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Poista tietokanta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Vahvista salasana</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Avaa tietokanta</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Tietokanta on jo auki.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Tämän tietokannan pääsalasanaa ei ole asetettu.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Tietokanta on auki toisessa ikkunassa. Sulje se, jotta voit nimetä tietokannan uudelleen.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Anna tietokannan uusi nimi.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Tietokanta on auki toisessa ikkunassa. Sulje se, jotta voit poistaa tietokannan.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Tietokanta ”%1” poistetaan kaikkine tietueineen ja asetuksineen.
Poistetaanko tietokanta?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Tietokantaa ei voi siirtää roskakoriin. Poistetaanko se pysyvästi?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Tietokantaa ei voi poistaa.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Tietokanta nro 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Tietokantaa ei voi avata.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Virheellinen pääsalasana.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Tietokannan lukitusta ei voi avata.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Salasanat eivät täsmää.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Tietokantaa ei voi luoda.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Tietokantaa ei voi nimetä uudelleen.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Anna pääsalasana tietokannan lukituksen avaamiseksi.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Tämän tietokannan pääsalasana on muistissa tässä tietokoneessa.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Anna uuden tietokannan nimi ja pääsalasana.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Nimetön tietokanta</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (auki)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nimi ei voi olla tyhjä.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nimi on liian pitkä. Nimen enimmäispituus on %n merkki.</numerusform>
            <numerusform>Nimi on liian pitkä. Nimen enimmäispituus on %n merkkiä.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Samanniminen tietokanta on jo olemassa.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Päivitys</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Tarkistetaan päivityksiä</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Nykyinen versio:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Saatavilla oleva versio:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL-osoite:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Päivityksen kuvaus:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Päivitystä ladataan...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Päivitä nyt!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Vastaanotetaan tietoja...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Asenna päivitys itse: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Päivitys ladataan. Kun lataus on valmis, sovellus sulkeutuu automaattisesti.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Kaikki yhdistetyt istunnot lopetetaan. Yhteyttä ei voi muodostaa ennen kuin päivitys on valmis.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Kaikki tallentamattomat tiedot menetetään.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Jatketaanko?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Päivityksiä ei ole saatavilla.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Virhe haettaessa päivityksen tietoja.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Päivityksen lataamisessa tapahtui virhe: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Ladattu tiedosto on vioittunut.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Päivityksen asentamisessa tapahtui virhe.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Päivitystä asennetaan. Odota.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Ladataan päivitystä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Päivityspalvelin</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Päivityspalvelin:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Julkinen avain:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Jos päivityspalvelinta ei ole määritetty, käytetään oletuspalvelinta. Jos julkista avainta ei ole määritetty, käytetään sisäänrakennettua avainta.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Annettu päivityspalvelimen osoite on virheellinen.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Anna päivityspalvelimen osoite.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Annettu julkinen avain on virheellinen.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Päivityspalvelimen tallentaminen epäonnistui.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;ei käyttäjää&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiivinen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Yhteyskysely</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Varjostus</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Yhteys katkaistu</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Joutilas</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Kuuntelee</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollattu</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alhaalla</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Alustetaan</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Järjestelmänvalvoja</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Ylläpitäjä</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operaattori</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Istuntotyypit</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Tallenteen hakemistoa ei voi luoda.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Tallenteen tiedostoa ei voi luoda.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Tallenteen kirjoittamisessa tapahtui virhe.</translation>
    </message>
</context>
</TS>
