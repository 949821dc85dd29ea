<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Gli sviluppatori di Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Informazioni sul servizio</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Fai una donazione!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versione: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client è software libero rilasciato sotto la GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Una copia della licenza è disponibile qui:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Una traduzione della licenza GNU GPL è disponibile qui:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Collegamenti</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>Pagina GitHub:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Sviluppatori</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traduttori</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Componenti di terze parti</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafica e immagini</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Icone di %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>gli sviluppatori di Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Percorso: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Cartella dei log: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>File di log: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informazioni sulla build</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Branch Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilazione</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Data di compilazione: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Ora di compilazione: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Problemi rilevati</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Nessun problema rilevato</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informazioni sulla versione</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Tipo di sessione</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Indirizzo del client</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Computer del client</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versione del client</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>SO del client</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID host</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Computer host</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Indirizzo dell&apos;host</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>È stato inserito un percorso di cartella non corretto.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Memoria interna</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Scheda SD</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Unità ottica</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Unità rimovibile</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Unità fissa</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Unità di rete</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>Unità RAM</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Cartella Desktop</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Directory radice</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Cartella Download</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Cartella Immagini</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Cartella Documenti</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Cartella Fotocamera</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Unità sconosciuta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>La password non può essere più corta di %n carattere.</numerusform>
            <numerusform>La password non può essere più corta di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>La password inserita non soddisfa i requisiti di sicurezza!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>La password deve contenere lettere minuscole e maiuscole e numeri, e non deve essere più corta di %n carattere.</numerusform>
            <numerusform>La password deve contenere lettere minuscole e maiuscole e numeri, e non deve essere più corta di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Inserire una password diversa?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Autorizzazione</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Inserire nome utente e password</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Connessione con password monouso</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Usa credenziali salvate</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Credenziali:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Salva i dati di accesso</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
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
        <translation>Invia messaggio</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Salva chat...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Cancella chat</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>L&apos;utente %1 si è unito alla chat (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>L&apos;utente %1 ha lasciato la chat (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 sta scrivendo...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>L&apos;utente %1 non ha effettuato l&apos;accesso (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>L&apos;utente %1 ha effettuato l&apos;accesso (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Nessun utente connesso (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Il messaggio è troppo lungo. La lunghezza massima del messaggio è di %n carattere.</numerusform>
            <numerusform>Il messaggio è troppo lungo. La lunghezza massima del messaggio è di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>File TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossibile aprire il file in scrittura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Impossibile creare un backup nella cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Impossibile creare un backup. Alcuni record del database sono danneggiati. Correggerli o eliminarli.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Impossibile creare un backup.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Impossibile convertire la rubrica nel nuovo formato. La rubrica precedente non viene modificata e il tentativo verrà ripetuto al prossimo avvio. I dettagli sono nel log.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Mostra la finestra di selezione del database.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Impossibile aprire il display. Fyrel Client richiede una sessione desktop grafica.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Nome computer</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Ora di connessione</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Il router specificato non è disponibile.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>I dati del router sono danneggiati. Modificare il router e inserirli di nuovo.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Il router specificato è offline.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Richiesta di connessione all&apos;host...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Offerta di connessione ricevuta.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Errore nella richiesta di connessione tramite il router.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessione avviata.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Connessione all&apos;host %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Connessione all&apos;host %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>L&apos;host non è ancora disponibile. In attesa di riconnessione...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>La versione dell&apos;host è più recente di quella del client (%1 &gt; %2). Aggiornare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Tempo scaduto in attesa della riconnessione all&apos;host.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Credenziali</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome troppo lungo. La lunghezza massima del nome è di %n carattere.</numerusform>
            <numerusform>Nome troppo lungo. La lunghezza massima del nome è di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nome utente non valido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Il nome utente non può essere vuoto e può contenere solo lettere, numeri e i caratteri &quot;_&quot;, &quot;-&quot;, &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Inserire il nome utente, ad esempio %1. Su un computer in un dominio si tratta di un account di dominio.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Per un account di un altro dominio, aggiungere il dominio, ad esempio %1 o %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Per un account locale su un computer in un dominio, anteporre %1 al nome, ad esempio %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Credenziali Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Credenziali del SO</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Aggiungi credenziali</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Modifica credenziali</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Impossibile aggiungere le credenziali</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Impossibile modificare le credenziali</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Impossibile leggere le credenziali.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Le credenziali sono danneggiate. Inserirle di nuovo.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Esporta credenziali</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Selezionare le credenziali da esportare e inserire una password. Il file verrà cifrato e per importarlo sarà necessaria la stessa password.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Impossibile leggere le credenziali.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Credenziali Fyrel (*.fyrel-credentials);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Esportazione completata.
Credenziali esportate: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Impossibile esportare le credenziali.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Lettura delle credenziali...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Scrittura del file di credenziali...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Importa credenziali</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Selezionare un file, inserire la password con cui è stato esportato e aprirlo. Le credenziali selezionate verranno importate e quelle già esistenti verranno sostituite.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Il file non è un file di credenziali valido.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Versione del formato di file non supportata.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Impossibile decifrare il file con la password specificata.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Impossibile importare le credenziali.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Credenziali Fyrel (*.fyrel-credentials);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Esistente</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Impossibile scrivere le credenziali &quot;%1&quot;. L&apos;importazione è stata interrotta.
Credenziali aggiunte: %2
Credenziali sostituite: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importazione completata.
Credenziali aggiunte: %1
Credenziali sostituite: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Lettura del file di credenziali...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Importazione delle credenziali...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Importazione delle credenziali: %1 di %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>L&apos;importazione è stata annullata.
Credenziali aggiunte: %1
Credenziali sostituite: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Credenziali del SO</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Credenziali Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>Non selezionato</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Password attuale:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Inserire la password attuale.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Le password non corrispondono.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Esporta credenziali...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Importa credenziali...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Aggiungi credenziali</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Modifica credenziali</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Elimina credenziali</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Eliminare le credenziali &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Impossibile eliminare le credenziali.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Impossibile leggere i dati. L&apos;elenco potrebbe non essere aggiornato.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Blocca barra degli strumenti</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Dimensione automatica</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Dimensione automatica della finestra</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Passa alla modalità a schermo intero o torna indietro</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Scorrimento automatico</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Invia combinazioni di tasti</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Invia Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Menu avanzato</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Salva schermata...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Gestione alimentazione</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Disconnetti utente</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Chiudi sessione</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Adatta finestra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Riduci a icona la finestra</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Riavvia (modalità provvisoria)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Riavvia in modalità provvisoria</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Incolla gli appunti come sequenza di tasti</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Gestione attività</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Combinazioni di tasti</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Invia combinazione di tasti</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Cambia sessione</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Selezione della risoluzione</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Arrestare il computer remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Riavviare il computer remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Riavviare il computer remoto in modalità provvisoria?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Terminare la sessione utente sul computer remoto?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Bloccare la sessione utente sul computer remoto?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Eseguire &quot;%1&quot; sul computer remoto?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Attendi l&apos;host</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Sessione %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Sessione %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>La sessione è stata sospesa da un utente remoto</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>La sessione è temporaneamente non disponibile</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>La sessione non è più disponibile</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>In attesa che l&apos;utente remoto confermi l&apos;acquisizione dello schermo</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Lo schermo del dispositivo remoto è bloccato</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Errore durante la ricezione del flusso video: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nome utente o password non validi.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>La password è scaduta.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>L&apos;account è bloccato.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>L&apos;account è disattivato.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>Immagine PNG (*.png);;Immagine BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Impossibile salvare l&apos;immagine</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Impossibile eseguire lo script sul computer remoto.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Un altro script è in esecuzione sul computer remoto. Attenderne il termine e riprovare.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutto</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a tutto</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Completato correttamente</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Nessun utente connesso</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Richiesta non valida</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Nome di cartella o file non valido</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Il percorso esiste già</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Nessuna unità trovata</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Impossibile aprire il file in lettura</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Impossibile creare o sostituire il file</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Impossibile scrivere nel file</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Unità non pronta</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Codice di errore sconosciuto</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Un percorso nelle cartelle scelte supera i %L1 caratteri.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Le cartelle scelte contengono più di %L1 file e cartelle.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>I nomi nelle cartelle scelte superano in totale i %L1 caratteri.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Il nome non può contenere i caratteri %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Vai alla cartella superiore (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Aggiorna (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Crea una nuova cartella</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Elimina gli oggetti selezionati (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Invia gli oggetti selezionati (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Impossibile ottenere l&apos;elenco delle unità: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Impossibile ottenere l&apos;elenco dei file: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Impossibile rinominare l&apos;elemento: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 oggetti selezionati</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Invia	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Elimina	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Crea cartella</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Il nome della cartella non può essere vuoto.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Il nome contiene caratteri non validi.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Eliminare gli elementi selezionati?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Eliminazione file</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Attività corrente:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Creazione dell&apos;elenco dei file da eliminare...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Eliminazione:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Annulla l&apos;eliminazione dei file.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Eliminazione degli elementi.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Errore durante il recupero dell&apos;elenco dei file: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Impossibile eliminare &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Salta tutto</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Attività corrente:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Creazione dell&apos;elenco dei file da copiare...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Elemento:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Annulla il trasferimento dei file.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Copia degli elementi.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Salta tutto</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Errore durante la creazione della coda dei file da copiare</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Spazio libero su disco insufficiente per &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Tipo di errore sconosciuto durante la copia dei file</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Computer locale</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Computer remoto</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Errore di sessione: %1</translation>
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
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>I dati del router sono danneggiati. Modificare il router e inserirli di nuovo.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>L&apos;host è raggiungibile tramite un router, ma non è impostato alcun router. Aggiungere un router o inserire l&apos;indirizzo dell&apos;host invece del suo ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Impossibile leggere il router.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Il router è disattivato. Attivarlo nelle impostazioni del router per connettersi a questo host.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>L&apos;host ha un indirizzo non corretto.</translation>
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
        <translation>ID host</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nome computer</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Ultima connessione</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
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
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>L&apos;host non ha ancora inviato dati di telemetria.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Impossibile leggere la telemetria dell&apos;host.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>La telemetria dell&apos;host è in un formato più recente. Aggiornare il client per visualizzarla.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome troppo lungo. La lunghezza massima del nome è di %n carattere.</numerusform>
            <numerusform>Nome troppo lungo. La lunghezza massima del nome è di %n caratteri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Commento troppo lungo. La lunghezza massima del commento è di %n carattere.</numerusform>
            <numerusform>Commento troppo lungo. La lunghezza massima del commento è di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>È stato inserito un indirizzo host non valido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Il nome utente non può essere vuoto e può contenere solo lettere, numeri e i caratteri &quot;_&quot;, &quot;-&quot;, &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Inserire sia il nome utente sia la password, oppure lasciarli entrambi vuoti.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Gruppo padre:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Impossibile leggere il gruppo.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Impossibile leggere l&apos;elenco dei gruppi.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Nel gruppo padre selezionato esiste già un gruppo con questo nome.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Impossibile aggiungere il gruppo</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Impossibile modificare il gruppo</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Impossibile leggere i dati. L&apos;elenco potrebbe non essere aggiornato.</translation>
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
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Indirizzo / ID:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nome host, indirizzo IP o ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profilo:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Usa credenziali salvate</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Credenziali:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Aggiungi host</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Modifica host</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Impossibile leggere l&apos;elenco delle credenziali.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Impossibile leggere l&apos;elenco dei profili.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Impossibile leggere i dati dal database locale.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Nel gruppo selezionato esiste già un host con questo nome.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Impossibile aggiungere l&apos;host</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Impossibile modificare l&apos;host</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Impossibile leggere l&apos;elenco dei gruppi.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Impossibile recuperare le informazioni sull&apos;host dal database locale.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>I dati dell&apos;host sono danneggiati. Inserirli di nuovo.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Indirizzo / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Ultima connessione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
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
        <translation>Saltato</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Tipo di sessione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Connessione rapida...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Credenziali...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profili...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Connettore MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Cambia database...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Campo di ricerca</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Icone grandi</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Apri le sessioni in schede</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Guida online...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestione</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Chiudere l&apos;applicazione?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Chiudere tutte le sessioni per cambiare database.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Chiudere tutte le finestre di dialogo per cambiare database.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Chiudere tutte le sessioni per bloccare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Chiudere tutte le finestre di dialogo per bloccare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Le impostazioni contengono modifiche non salvate. Bloccare l&apos;applicazione senza salvare?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Le impostazioni contengono modifiche non salvate. Cambiare database senza salvare?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Le impostazioni contengono modifiche non salvate. Chiudere l&apos;applicazione senza salvare?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>Il connettore MCP è già in uso da un&apos;altra finestra dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Impossibile attivare il connettore MCP.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Applicazione sconosciuta</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>Connettore MCP. Connesso: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - IA connessa</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenziali</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Impossibile aprire un browser web. La guida in linea si trova all&apos;indirizzo:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Cancella eventi</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Aggiungi host</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Elimina host</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Modifica host</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Copia host</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Aggiungi spazio</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Modifica spazio</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Elimina spazio</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Crea backup...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Ripristina da backup...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Aggiornamento automatico dello stato</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Elimina host</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Backup Fyrel (*.fyrel-backup);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Esportazione completata.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Router esportato</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Host del router esportati: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Gruppi locali esportati: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Host locali esportati: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Credenziali esportate: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Profili esportati: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importazione completata.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Router importato</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Host del router importati: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Gruppi locali importati: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Host locali importati: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Credenziali importate: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Profili importati: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Alcuni record del database sono danneggiati. Correggerli o eliminarli e riprovare.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Impossibile creare il backup.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Il file non è un backup valido.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Versione del formato di file non supportata.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Impossibile decifrare il file con la password specificata.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Il backup non contiene dati, quindi non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Impossibile ripristinare dal backup.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Tutti i dati attuali verranno eliminati e sostituiti con il contenuto del backup. Verranno sostituiti anche i dati sincronizzati sul router e sugli altri dispositivi dell&apos;account salvato nel backup. Continuare?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Tutti i dati attuali verranno eliminati e sostituiti con il contenuto del backup. Continuare?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Il database non è disponibile.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Crea backup</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Il backup è stato creato su un&apos;altra installazione. Inserire la password principale usata lì.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>I dati dell&apos;host sono danneggiati. Modificare l&apos;host e inserirli di nuovo.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Impossibile recuperare le informazioni sull&apos;host dal database locale.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(copia)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Impossibile aggiungere l&apos;host al database locale.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Eliminare l&apos;host &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Eliminare %Ln host?</numerusform>
            <numerusform>Eliminare %Ln host?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Impossibile rimuovere l&apos;host</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossibile eliminare %n degli host selezionati.</numerusform>
            <numerusform>Impossibile eliminare %n degli host selezionati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Eliminare lo spazio &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Impossibile eliminare lo spazio.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Eliminare il gruppo &quot;%1&quot;? Gli host assegnati a questo gruppo o ai suoi sottogruppi verranno spostati nella radice dello spazio.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Impossibile eliminare il gruppo.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Il tipo di sessione &quot;%1&quot; non è disponibile per il Supporto rapido.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Verifica del backup: %1 di %2 record</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Lettura della rubrica...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Lettura della rubrica: %1 di %2 record</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Lettura del file...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Scrittura della rubrica...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Scrittura del file...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Eliminati %1 di %2 host...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>L&apos;eliminazione è stata annullata.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln degli host selezionati è stato eliminato.</numerusform>
            <numerusform>%Ln degli host selezionati sono stati eliminati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutto</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a tutto</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Impossibile connettersi al server relay</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID host</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Indirizzo dell&apos;host</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Indirizzo del client</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Trasferiti</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Processo inattivo del sistema</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Processo sconosciuto</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Funzioni del desktop</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Abilita audio</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Abilita appunti</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Mostra la forma del cursore remoto</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Mostra la posizione del cursore remoto</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Disattiva gli effetti del desktop</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Disattiva lo sfondo del desktop</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Blocca il computer alla disconnessione</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Blocca l&apos;input remoto</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Invia combinazioni di tasti</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Schermo del desktop</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Risoluzione preferita:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Ridimensiona l&apos;immagine alla finestra sul lato host</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Registrazione del desktop</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Avvia automaticamente la registrazione delle sessioni alla connessione</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Percorso di salvataggio:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>Connessioni UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Consenti connessioni dirette</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Consenti UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Consenti il protocollo PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Consenti il protocollo NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Consenti il protocollo UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Aggiungi profilo...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Rinomina profilo...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome troppo lungo. La lunghezza massima del nome è di %n carattere.</numerusform>
            <numerusform>Nome troppo lungo. La lunghezza massima del nome è di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Esiste già un profilo con questo nome.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Aggiungi profilo</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Impossibile aggiungere il profilo.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Impossibile leggere il profilo.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Rinomina profilo</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Impossibile rinominare il profilo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Eliminare il profilo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Impossibile eliminare il profilo.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Scegli percorso</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Impossibile leggere l&apos;elenco dei profili.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Il profilo è danneggiato. Correggerlo o eliminarlo.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Completamento prima della chiusura dell&apos;applicazione...</translation>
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
        <translation>Connessione rapida</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nome host, indirizzo IP o ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>È stato inserito un indirizzo host non valido.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Ora di connessione</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Dimensione del pool</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nome computer</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Il router %1 non ha eseguito l&apos;autenticazione a due fattori. Impossibile accedere.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Accesso eseguito come un altro utente. La sincronizzazione dei dati è stata disattivata.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Indirizzo o nome computer del client</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, nome computer o indirizzo dell&apos;host</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Reimposta filtro</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementi per pagina:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Tutti i tipi di sessione</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n voce</numerusform>
            <numerusform>%n voci</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossibile aprire il file in scrittura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementi per pagina:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n client</numerusform>
            <numerusform>%n client</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Disconnettere il client &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Disconnettere %n client?</numerusform>
            <numerusform>Disconnettere %n client?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Impossibile disconnettere %n dei client selezionati.</numerusform>
            <numerusform>Impossibile disconnettere %n dei client selezionati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossibile aprire il file in scrittura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Cronologia eventi cancellata.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>La sincronizzazione dei dati verrà reimpostata dopo la connessione al router %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Connessione al router %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Troppi tentativi non riusciti. Il router %1 accetterà di nuovo i codici tra circa %2 min.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Il codice non è stato accettato dal router %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Il router %1 è in attesa di un codice a due fattori.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Connessione al router %1 stabilita.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>La versione del router %1 è più recente di quella del client (%2 &gt; %3). Aggiornare il client.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Errore di rete: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Disconnesso dal router %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>La sincronizzazione dei dati è attiva.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Impossibile aprire la chiave di sincronizzazione con la password dell&apos;account. Accedere con la password attuale su un dispositivo già sincronizzato.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Errore di sincronizzazione: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Il router ha restituito una risposta non valida alla sincronizzazione.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Sincronizzazione interrotta a causa di un errore su questo dispositivo.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Impossibile salvare l&apos;utente del router %1. La sincronizzazione dei dati non funziona in questa connessione.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Il router ha rifiutato la richiesta.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Errore interno sconosciuto.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>ID voce non valido.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Sono stati passati dati non validi.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Esiste già un record con il nome specificato.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Record non trovato. L&apos;elenco potrebbe non essere aggiornato.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>I dati sono cambiati sul router. Aggiornare l&apos;elenco e riprovare.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Connessione al router persa.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>L&apos;host con l&apos;ID specificato non è online.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Non ci sono relay disponibili oppure il pool di chiavi è vuoto.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Troppe richieste di connessione. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>È stato raggiunto il limite del numero di record.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Tipo di errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Gruppo padre:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Impossibile ottenere l&apos;elenco dei gruppi.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Il nome del gruppo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Errore interno sconosciuto.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementi per pagina:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n host</numerusform>
            <numerusform>%n host</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Proprietà dell&apos;host</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Nome visualizzato:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Spazio:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profilo:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Usa credenziali salvate</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Credenziali:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Impossibile leggere l&apos;elenco dei profili.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Impossibile leggere l&apos;elenco delle credenziali.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Impossibile leggere le credenziali dell&apos;host.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Le credenziali dell&apos;host sono danneggiate. Inserirle di nuovo.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Impossibile ottenere l&apos;elenco degli spazi.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Non assegnato</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Impossibile ottenere l&apos;elenco dei gruppi.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Inserire sia il nome utente sia la password, oppure lasciarli entrambi vuoti.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Impossibile salvare le credenziali.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>ID host</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Reimposta filtro</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementi per pagina:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Tutti gli spazi</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>In nessuno spazio</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n host</numerusform>
            <numerusform>%n host</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Disconnettere l&apos;host &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Disconnettere %n host?</numerusform>
            <numerusform>Disconnettere %n host?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossibile disconnettere %n degli host selezionati.</numerusform>
            <numerusform>Impossibile disconnettere %n degli host selezionati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>Verrà eliminato %n host.</numerusform>
            <numerusform>Verranno eliminati %n host.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>L&apos;eliminazione di un host cancella tutta la sua configurazione di connessione al router e disinstalla l&apos;applicazione sull&apos;host. L&apos;operazione è irreversibile. Procedere?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossibile rimuovere %n degli host selezionati.</numerusform>
            <numerusform>Impossibile rimuovere %n degli host selezionati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossibile controllare gli aggiornamenti su %n degli host selezionati.</numerusform>
            <numerusform>Impossibile controllare gli aggiornamenti su %n degli host selezionati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossibile aprire il file in scrittura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Il router ha inviato %1 righe per una pagina di %2; vengono mostrate solo le prime %2.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Disconnettere il peer &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Disconnettere il relay &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Disconnettere %n relay?</numerusform>
            <numerusform>Disconnettere %n relay?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Impossibile disconnettere %n dei relay selezionati.</numerusform>
            <numerusform>Impossibile disconnettere %n dei relay selezionati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossibile aprire il file in scrittura.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Il router ha accettato la nuova password, ma il record non è stato aggiornato.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Il router non ha confermato la modifica. La password memorizzata non è cambiata; se il router l&apos;ha applicata, accedere con quella nuova.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Il router è in attesa di un codice a due fattori.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Inserisci codice</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>L&apos;autenticazione a due fattori è bloccata dopo troppi tentativi non riusciti.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Per questo router è necessario configurare l&apos;autenticazione a due fattori.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configura</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementi per pagina:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>L&apos;approvazione di un host gli concede l&apos;accesso permanente al router. Approvare l&apos;host &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>L&apos;approvazione degli host concede loro l&apos;accesso permanente al router. Approvare %n host?</numerusform>
            <numerusform>L&apos;approvazione degli host concede loro l&apos;accesso permanente al router. Approvare %n host?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Impossibile approvare l&apos;host.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossibile approvare %n degli host selezionati.</numerusform>
            <numerusform>Impossibile approvare %n degli host selezionati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Proprietà dell&apos;utente</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Password (ripeti):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Livello di accesso:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Disattiva account utente</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Reimposta l&apos;autenticazione a due fattori</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso eseguito</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Ultima attività</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Termina tutte</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Impossibile ottenere l&apos;elenco degli utenti.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>L&apos;utente è stato eliminato da un&apos;altra console.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Fare doppio clic per modificare</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Il router conserva l&apos;indirizzo email memorizzato: l&apos;indirizzo può essere modificato, ma non rimosso.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>L&apos;indirizzo email non è valido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Il nome utente non può essere vuoto e può contenere solo lettere, numeri e i caratteri _, -, ., @. Non può essere composto da sole cifre.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Le password inserite non corrispondono.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>La password non può essere più lunga di %n carattere.</numerusform>
            <numerusform>La password non può essere più lunga di %n caratteri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>La password non può essere più corta di %n carattere.</numerusform>
            <numerusform>La password non può essere più corta di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>La password inserita non soddisfa i requisiti di sicurezza!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>La password deve contenere lettere minuscole e maiuscole e numeri, e non deve essere più corta di %n carattere.</numerusform>
            <numerusform>La password deve contenere lettere minuscole e maiuscole e numeri, e non deve essere più corta di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Inserire una password diversa?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Errore interno sconosciuto durante la creazione o la modifica di un utente.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Il nome utente inserito esiste già.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>La reimpostazione dell&apos;autenticazione a due fattori terminerà tutte le sessioni e richiederà una nuova registrazione al prossimo accesso. Continuare?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>La reimpostazione dell&apos;autenticazione a due fattori terminerà tutte le sessioni di questo utente e richiederà una nuova registrazione al prossimo accesso. Continuare?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Il token della sessione corrente.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Questo è il token della sessione corrente. Se lo si revoca, si verrà disconnessi. Continuare?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Terminare questa sessione dell&apos;utente?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Terminare tutte le sessioni dell&apos;utente?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Elementi per pagina:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Impossibile ottenere l&apos;elenco degli utenti.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n utente</numerusform>
            <numerusform>%n utenti</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Non è possibile eliminare un utente predefinito.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Eliminare l&apos;utente &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Impossibile ottenere l&apos;elenco degli spazi.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Lo spazio è stato eliminato da un&apos;altra console.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Impossibile ottenere l&apos;elenco degli utenti.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Il nome dello spazio non può essere vuoto.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Esiste già uno spazio con il nome specificato.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Lo spazio è stato modificato da un&apos;altra console. Gli elenchi vengono aggiornati: verificare le modifiche e salvare di nuovo.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Rimuovere l&apos;host dallo spazio?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Proprietà dello spazio</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Utenti disponibili</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Concedi l&apos;accesso all&apos;utente selezionato</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Revoca l&apos;accesso all&apos;utente selezionato</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Utenti con accesso</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Host non assegnati</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Sposta l&apos;host selezionato nello spazio</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Rimuovi l&apos;host selezionato dallo spazio</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Host nello spazio</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Script in esecuzione...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Script terminato.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Indirizzo / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln risultato</numerusform>
            <numerusform>%Ln risultati</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>più di %L1 risultati</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Monitor %1 (principale)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Intero desktop</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Ripresa in corso</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa in corso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Avvio in corso</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Arresto in corso</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Avvio manuale</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Avvio al boot</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Avvio di sistema</translation>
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
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>Le impostazioni contengono modifiche non salvate. Installare l&apos;aggiornamento senza salvare?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Nome visualizzato durante la connessione:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Inserire un nome o lasciare il campo vuoto</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Chiedi conferma alla chiusura dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>I dati del router sono danneggiati. Inserirli di nuovo.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Nome host o indirizzo IP</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Livello di accesso:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Sincronizza i dati</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Reimposta sincronizzazione...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Crea backup all&apos;avvio dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Conserva i backup per:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Blocca dopo un periodo di inattività:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Sblocca automaticamente all&apos;avvio</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Cambia password principale...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Connettore MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Consenti l&apos;uso di MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Aggiungere questo comando ai server MCP dell&apos;applicazione IA:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Tipi di sessione consentiti</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Conferma automaticamente le azioni</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Consenti l&apos;accesso con credenziali salvate</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Controlla gli aggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Canale di aggiornamento:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Server di aggiornamento:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Chiave pubblica:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Cambia server di aggiornamento...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Le impostazioni contengono modifiche non salvate. Chiudere la scheda senza salvare?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 settimana</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 settimane</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mese</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mesi</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Non bloccare</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Scegli percorso</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>La nuova lingua verrà applicata al riavvio dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Impossibile leggere il router.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>È stato inserito un indirizzo del router non valido.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Il nome utente non può essere vuoto e può contenere solo lettere, numeri e i caratteri _, -, . (punto).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Impossibile salvare il router.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>I dati sincronizzati di questo dispositivo verranno inviati all&apos;archivio dell&apos;account &quot;%1&quot;. Continuare?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>I dati sincronizzati sul router e sugli altri dispositivi dell&apos;account verranno sostituiti con i dati di questo dispositivo. Reimpostare la sincronizzazione?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Impossibile reimpostare la sincronizzazione.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Sblocco automatico</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Inserire la password principale per sbloccare automaticamente l&apos;applicazione all&apos;avvio.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Password principale non valida.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Impossibile sbloccare il database.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Impossibile attivare lo sblocco automatico.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Cambia password principale</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Inserire la password attuale e sceglierne una nuova.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Password attuale non valida.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Alcuni record del database sono danneggiati. Correggerli o eliminarli e riprovare.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Impossibile cambiare la password.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Le impostazioni verranno applicate al riavvio dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabile</translation>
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
        <translation>Impossibile leggere le impostazioni del proxy.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>È stato inserito un indirizzo proxy non valido.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Impossibile leggere i dati. L&apos;elenco potrebbe non essere aggiornato.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>La password non può essere più corta di %n carattere.</numerusform>
            <numerusform>La password non può essere più corta di %n caratteri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>La password non può essere più lunga di %n carattere.</numerusform>
            <numerusform>La password non può essere più lunga di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>La password inserita non soddisfa i requisiti di sicurezza!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>La password deve contenere lettere minuscole e maiuscole e numeri, e non deve essere più corta di %n carattere.</numerusform>
            <numerusform>La password deve contenere lettere minuscole e maiuscole e numeri, e non deve essere più corta di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Inserire una password diversa?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Eliminare il gruppo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Impossibile rimuovere il gruppo</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Modifica della password in corso. In attesa che la sessione esegua di nuovo l&apos;accesso...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Impossibile spostare il gruppo.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Nel gruppo padre selezionato esiste già un gruppo con questo nome.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Nel gruppo selezionato esiste già un host con questo nome.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Impossibile spostare l&apos;host nel gruppo selezionato.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n degli host selezionati non è stato spostato perché nel gruppo selezionato esistono già host con lo stesso nome.</numerusform>
            <numerusform>%n degli host selezionati non sono stati spostati perché nel gruppo selezionato esistono già host con gli stessi nomi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossibile spostare %n degli host selezionati.</numerusform>
            <numerusform>Impossibile spostare %n degli host selezionati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Impossibile spostare gli host nel gruppo selezionato.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Il router ha inviato %1 spazi; vengono mostrati solo i primi %2.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Il router ha inviato %1 gruppi dello spazio &quot;%2&quot;; vengono mostrati solo i primi %3.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Sposta host</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Spostati %1 di %2 host...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Lo spostamento è stato annullato.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln degli host selezionati è stato spostato.</numerusform>
            <numerusform>%Ln degli host selezionati sono stati spostati.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Gli spazi del router contengono in totale più di %1 gruppi; i gruppi di %2 spazi non sono mostrati per intero.</translation>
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
        <translation>Registro accessi</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Client</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Host approvati</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Supporto rapido</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Relay</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Host non approvati</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Cerca su Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nome processo</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Indirizzo locale</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Porta locale</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Indirizzo remoto</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Porta remota</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Fornitore del driver</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Cerca su Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo di avvio</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>File eseguibile</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Tipo di eventi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID evento</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Percorso del file</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Numero di blocchi</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrica</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Tipo di avvio</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>File eseguibile</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Salva (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Stampa (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Aggiorna (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>File HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>File HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Impossibile salvare il file: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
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
        <translation>Processore</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Schede video</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Stampanti</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Opzioni risparmio energia</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processi</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Schede di rete</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Condivisioni di rete</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>File aperti</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Variabili d&apos;ambiente</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Registri eventi</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Gruppi di utenti</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>L&apos;host ha inviato un elenco di più di %1 voci; vengono mostrate solo le prime %1.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>L&apos;host ha inviato elenchi di più di %1 voci; di ciascuno vengono mostrate solo le prime %1.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>L&apos;host ha inviato elenchi più lunghi di quanto questa pagina conservi; di ciascuno vengono mostrate solo le prime voci.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>L&apos;host ha inviato un testo più lungo di %1; ne viene mostrato solo l&apos;inizio.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>L&apos;host ha inviato %1 testi più lunghi di %2; di ciascuno viene mostrato solo l&apos;inizio.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Proprietà del processore</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Set di istruzioni</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Funzioni di sicurezza</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Funzioni di risparmio energia</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Funzioni di virtualizzazione</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Altre funzioni</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Core fisici</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Core logici</translation>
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
        <translation>Cache dati L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Cache istruzioni L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Cache L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associatività</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Completamente associativa</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 vie</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Dimensione della linea</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Condivisa da</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 thread</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>Proprietà DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Scheda madre</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chassis</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processori</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Connettori delle porte</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Slot di sistema</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Dispositivi integrati</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Stringhe OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Opzioni di configurazione</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Array di memoria</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Dispositivi di memoria</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Errori di memoria</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Indirizzi degli array di memoria</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Indirizzi dei dispositivi di memoria</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Sonde di tensione</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Dispositivi di raffreddamento</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Sonde di temperatura</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Sonde di corrente</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Avvio del sistema</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Dispositivo TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Informazioni aggiuntive sul processore</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Inventario firmware</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Scheda %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Chassis %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Processore %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Cache L%1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Porta %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Dispositivo %1</translation>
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
        <translation>Intervallo %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonda %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Voce %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Data di rilascio</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Dimensione ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisione</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisione firmware</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Caratteristiche</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Asset tag</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Posizione nello chassis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Scheda ospitante</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Richiede scheda figlia</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Rimovibile</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Sostituibile</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Sostituibile a caldo</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Serratura presente</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Numero SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Stato all&apos;avvio</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Stato dell&apos;alimentatore</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Stato termico</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Stato di sicurezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Cavi di alimentazione</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Designazione del socket</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Tipo di socket</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Clock esterno</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Velocità massima</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocità attuale</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Numero di core</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Core abilitati</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Numero di thread</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Thread abilitati</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Codice componente</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Supporto a 64 bit</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Multi-core</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Thread hardware</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Protezione dall&apos;esecuzione</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Virtualizzazione avanzata</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Controllo energia/prestazioni</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Dimensione installata</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Dimensione massima</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Modalità operativa</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Tipo di SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Tipi di SRAM supportati</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Tipo di correzione degli errori</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associatività</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Su zoccolo</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Tipo di porta</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Designatore interno</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Tipo di connettore interno</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Designatore esterno</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Tipo di connettore esterno</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Designazione</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Larghezza del bus dati</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Utilizzo attuale</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Indirizzo del bus</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V forniti</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V forniti</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Condiviso</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Segnale PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot plug</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Segnale SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Biforcazione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Istanza del tipo</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Stringa %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opzione %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utilizzo</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correzione degli errori</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacità massima</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Numero di dispositivi</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Dettaglio del tipo</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Fattore di forma</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnologia</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Velocità configurata</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Larghezza totale</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Larghezza dati</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Tensione minima</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Tensione massima</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Tensione configurata</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Dimensione non volatile</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Dimensione volatile</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Dimensione cache</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Dimensione logica</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularità</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Sindrome del produttore</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Indirizzo dell&apos;array di memoria</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Indirizzo del dispositivo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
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
        <translation>Indirizzo iniziale</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Indirizzo finale</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Larghezza della partizione</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Posizione della riga nella partizione</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Posizione di interleave</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Profondità dei dati interleaved</translation>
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
        <translation>Valore nominale</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Gruppo dell&apos;unità di raffreddamento</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Velocità nominale</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Stato dell&apos;avvio</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Stringa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Handle di riferimento</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Offset di riferimento</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID produttore</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Versione della specifica</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Configurabile dal firmware</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Configurabile dal software</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Configurabile dall&apos;OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processore</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Formato della versione</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Versione minima supportata</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Formato dell&apos;ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Dimensione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Aggiornabile</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Protetto da scrittura</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Componente %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Componenti associati</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Versione SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Strutture</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Dimensione delle strutture</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Ripresa in corso</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa in corso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Avvio in corso</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Arresto in corso</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Avvio manuale</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Avvio al boot</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Avvio di sistema</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisione firmware</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Tipo di bus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo di supporto</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Stato solido</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotazionale</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Velocità di rotazione</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Dimensione cache</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Rimovibile</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Controllo riuscito</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Controllo non riuscito</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>L&apos;host ha inviato più eventi dei %1 richiesti; vengono mostrati solo i primi %1.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizzazione</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Codice Product Key</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID prodotto</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Versione della licenza</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Tipo di licenza</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Campo sconosciuto</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Password scaduta</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>La password non scade</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Ultimo accesso</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Nome del monitor</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Nome del produttore</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID monitor</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Versione EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Data di produzione</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Settimana %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Dimensione dell&apos;immagine</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Dimensione diagonale</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Frequenza orizzontale</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Frequenza verticale</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Pixel clock</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Pixel clock massimo</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Tipo di segnale di ingresso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Funzioni supportate</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Modalità video supportate</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogico</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitale</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Nome della scheda</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocità di connessione</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP attivato</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Server DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Server DHCP n. %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Indirizzo n. %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Gateway n. %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Percorso locale</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Utilizzi attuali</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Utilizzi massimi</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Illimitato</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Data di produzione</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>ID univoco</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Capacità di progetto</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Capacità a piena carica</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Usura</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Capacità attuale</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>In scarica</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Alimentazione collegata</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Fonte di alimentazione</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Stato della batteria</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Percentuale di carica della batteria</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Autonomia a piena carica</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Autonomia residua</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batteria n. %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Batteria CC</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Rete elettrica CA</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Nessuna batteria</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Condiviso</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nome condivisione</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Numero di processi di stampa</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Processo sconosciuto</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Processo inattivo del sistema</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Ripresa in corso</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pausa in corso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Avvio in corso</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Arresto in corso</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Avvio manuale</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Avvio al boot</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Avvio di sistema</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peggiore</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Dati di integrità</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Sempre superato</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Il valore è normale</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Avviso. Il valore indica un guasto imminente</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Avviso. Il valore non è normale</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>La capacità di riserva è inferiore alla soglia</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>La temperatura è fuori dall&apos;intervallo operativo</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>L&apos;affidabilità è ridotta</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Il supporto è in modalità di sola lettura</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Guasto del dispositivo di backup della memoria volatile</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>La regione di memoria persistente non è affidabile</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Avviso critico</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Sensore di temperatura %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Riserva disponibile</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Soglia di riserva disponibile</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Percentuale utilizzata</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Dati letti</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Dati scritti</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Comandi di lettura dell&apos;host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Comandi di scrittura dell&apos;host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Tempo di attività del controller</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Cicli di accensione</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Tempo di accensione</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Spegnimenti non sicuri</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Errori del supporto</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Voci del registro errori</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Tempo a temperatura di avviso</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Tempo a temperatura critica</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Gruppo di lavoro</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Versione dell&apos;host</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versione del client</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Versione del router</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Informazioni su Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Chiave di licenza</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Data di installazione</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Ultimo utente</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Scheda madre</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 liberi)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Unità logiche</translation>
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
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Stringa della scheda</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Stringa del BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Tipo di chip</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Tipo di DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, dispositivo %2, funzione %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Dimensione della memoria</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Memoria utilizzata</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Dimensione della memoria condivisa</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Memoria condivisa utilizzata</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Frequenza della memoria</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Data del driver</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Versione del driver</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Fornitore del driver</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Modello del driver</translation>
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
        <translation>Temperatura massima</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Velocità della ventola</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Velocità massima della ventola</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Consumo energetico</translation>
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
        <translation>Informazioni di sistema</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Gestione attività</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID processo</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Memoria (working set privato)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Memoria (working set)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Memoria (picco working set)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Memoria (variazione working set)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Percorso immagine</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Termina attività</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Tipo di avvio</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome client</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Nome sessione</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Disconnetti utente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Processi: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Utilizzo CPU: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Memoria fisica: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Terminare davvero il processo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Disconnettere davvero la sessione dell&apos;utente &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Terminare davvero la sessione dell&apos;utente &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Velocità di aggiornamento</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Violazione del protocollo di comunicazione.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Nome utente o password errati.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Errore di crittografia (cifratura o decifratura del messaggio non riuscita).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Il tipo di sessione specificato non è consentito per l&apos;utente.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>La versione dell&apos;applicazione a cui ci si sta connettendo è inferiore alla versione minima supportata.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Si è verificato un errore di rete (ad es. il cavo di rete è stato scollegato accidentalmente).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Connessione rifiutata dal peer (o tempo scaduto).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>L&apos;host remoto ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Indirizzo dell&apos;host non trovato.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Timeout dell&apos;operazione sul socket.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>L&apos;indirizzo specificato è già in uso ed è stato impostato come esclusivo.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>L&apos;indirizzo specificato non appartiene all&apos;host.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Il server proxy richiede l&apos;autenticazione oppure le credenziali sono errate.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Il server proxy ha rifiutato la connessione o ha inviato una risposta non valida.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Il server proxy non è riuscito a connettersi all&apos;host di destinazione.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Ora di avvio del servizio</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Avvii del servizio in 7 giorni</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canale di aggiornamento</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Server di aggiornamento</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Aggiornamenti automatici</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Frequenza di controllo degli aggiornamenti</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Ultimo controllo degli aggiornamenti</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Risultato dell&apos;ultimo controllo degli aggiornamenti</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Ultima connessione in ingresso</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Accessi riusciti in 7 giorni</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Accessi riusciti dall&apos;avvio del servizio</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Accessi non riusciti in 7 giorni</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Accessi non riusciti dall&apos;avvio del servizio</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Connessioni in 7 giorni</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Connessioni dall&apos;avvio del servizio</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Utenti totali</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Utenti attivi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Protezione delle impostazioni con password</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Attivata</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o più</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Una volta al giorno</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una volta al mese</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Ogni %n giorno</numerusform>
            <numerusform>Ogni %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabile</translation>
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
        <translation>Nessun aggiornamento</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Controllo non riuscito</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Pacchetto non supportato</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Pacchetto danneggiato</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Installazione avviata</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Installazione riuscita</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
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
        <translation>Nome computer</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Ora di connessione</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Inserire nome utente e password per autenticarsi sul computer remoto.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Autenticazione non riuscita.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nome utente o password non validi.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Autenticazione a due fattori</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Inserire il codice a 6 cifre dell&apos;app di autenticazione.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Il codice precedente non è stato accettato.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Attiva l&apos;autenticazione a due fattori</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Aprire un&apos;app di autenticazione TOTP (Google Authenticator, Microsoft Authenticator o qualsiasi alternativa compatibile) e aggiungere un nuovo account scansionando il codice QR qui sotto. Se la scansione del codice QR non è disponibile, digitare invece la chiave di configurazione nell&apos;app.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Chiave di configurazione:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Inserire il codice a 6 cifre mostrato dall&apos;app per confermare:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Il codice precedente non è stato accettato.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Crea database</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Rinomina database</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Elimina database</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Apri database</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Il database è già aperto.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>La password principale di questo database non è impostata.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Il database è aperto in un&apos;altra finestra. Chiuderla per rinominare il database.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Inserire il nuovo nome del database.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Il database è aperto in un&apos;altra finestra. Chiuderla per eliminare il database.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Il database &quot;%1&quot; verrà eliminato con tutti i suoi record e le sue impostazioni.
Eliminare il database?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Impossibile spostare il database nel cestino. Eliminarlo definitivamente?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Impossibile eliminare il database.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Database n. 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Impossibile aprire il database.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Password principale non valida.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Impossibile sbloccare il database.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Le password non corrispondono.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Impossibile creare il database.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Impossibile rinominare il database.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Inserire la password principale per sbloccare il database.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>La password principale di questo database è memorizzata su questo computer.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Inserire il nome e la password principale del nuovo database.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Database senza nome</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (aperto)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nome troppo lungo. La lunghezza massima del nome è di %n carattere.</numerusform>
            <numerusform>Nome troppo lungo. La lunghezza massima del nome è di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Esiste già un database con questo nome.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Controllo degli aggiornamenti</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versione attuale:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Versione disponibile:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Descrizione dell&apos;aggiornamento:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Download dell&apos;aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Aggiorna ora!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Recupero delle informazioni...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installare l&apos;aggiornamento manualmente: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Verrà scaricato un aggiornamento. Al termine del download, l&apos;applicazione verrà chiusa automaticamente.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Tutte le sessioni connesse verranno terminate. Non sarà possibile stabilire una connessione fino al completamento dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Tutti i dati non salvati andranno persi.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Errore durante il recupero delle informazioni sull&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Si è verificato un errore durante il download dell&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Il file scaricato è danneggiato.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Si è verificato un errore durante l&apos;installazione dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Installazione dell&apos;aggiornamento in corso. Attendere.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Download dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Server di aggiornamento</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Server di aggiornamento:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Chiave pubblica:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Se il server di aggiornamento non è specificato, viene usato quello predefinito. Se la chiave pubblica non è specificata, viene usata quella integrata.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>È stato inserito un indirizzo del server di aggiornamento non valido.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Inserire l&apos;indirizzo del server di aggiornamento.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>È stata inserita una chiave pubblica non valida.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Impossibile salvare il server di aggiornamento.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;nessun utente&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connessa</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Richiesta di connessione</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnessa</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattiva</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimpostata</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Non attiva</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Tipi di sessione</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Impossibile creare la cartella per la registrazione.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Impossibile creare il file per la registrazione.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Si è verificato un errore durante la scrittura della registrazione.</translation>
    </message>
</context>
</TS>
