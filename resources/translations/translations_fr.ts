<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Les développeurs de Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Informations sur le service</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Faire un don&#xa0;!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client est un logiciel libre publié sous la licence publique générale GNU version 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Vous pouvez obtenir une copie de la licence ici&#xa0;:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Vous pouvez également obtenir une traduction de la licence GNU GPL ici&#xa0;:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Page d&apos;accueil&#xa0;:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>Page GitHub&#xa0;:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Développeurs</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traducteurs</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Composants tiers</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Graphismes et images</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Icônes par %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>les développeurs de Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Chemin&#xa0;: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Répertoire des journaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Fichier journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Informations de compilation</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Branche Git&#xa0;: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git&#xa0;: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Date de compilation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Heure de compilation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Problèmes détectés</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Aucun problème détecté</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informations de version</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Type de session</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Adresse du client</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Ordinateur du client</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>Système d&apos;exploitation du client</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID de l&apos;hôte</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Ordinateur de l&apos;hôte</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Adresse de l&apos;hôte</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Le chemin du dossier saisi est incorrect.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Stockage interne</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Carte SD</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Lecteur optique</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Lecteur amovible</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Disque fixe</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Lecteur réseau</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>Disque RAM</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Dossier Bureau</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Répertoire racine</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Dossier Téléchargements</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Dossier Images</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Dossier Documents</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Dossier Appareil photo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Lecteur inconnu</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
            <numerusform>Le mot de passe ne peut pas comporter moins de %n caractère.</numerusform>
            <numerusform>Le mot de passe ne peut pas comporter moins de %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Le mot de passe saisi ne respecte pas les exigences de sécurité&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Le mot de passe doit contenir des minuscules, des majuscules et des chiffres, et comporter au moins %n caractère.</numerusform>
            <numerusform>Le mot de passe doit contenir des minuscules, des majuscules et des chiffres, et comporter au moins %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Voulez-vous saisir un autre mot de passe&#xa0;?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Saisissez le nom d&apos;utilisateur et le mot de passe</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Connexion par mot de passe à usage unique</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Utiliser des identifiants enregistrés</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Identifiants&#xa0;:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Enregistrer les données de connexion</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Discussion Fyrel</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Enregistrer la discussion...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Effacer la discussion</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>L&apos;utilisateur %1 a rejoint la discussion (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>L&apos;utilisateur %1 a quitté la discussion (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 est en train d&apos;écrire...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>L&apos;utilisateur %1 n&apos;est pas connecté (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>L&apos;utilisateur %1 est connecté (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Aucun utilisateur connecté (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Le message est trop long. La longueur maximale d&apos;un message est de %n caractère.</numerusform>
            <numerusform>Le message est trop long. La longueur maximale d&apos;un message est de %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Fichiers TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossible d&apos;écrire le fichier.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Impossible de créer une sauvegarde dans le répertoire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Impossible de créer une sauvegarde. Certains enregistrements de la base de données sont endommagés. Corrigez-les ou supprimez-les.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Impossible de créer une sauvegarde.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Impossible de convertir le carnet d&apos;adresses au nouveau format. L&apos;ancien carnet d&apos;adresses n&apos;est pas modifié et une nouvelle tentative aura lieu au prochain démarrage. Les détails figurent dans le journal.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Afficher la boîte de dialogue de sélection de la base de données.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Impossible d&apos;ouvrir l&apos;affichage. Fyrel Client a besoin d&apos;une session de bureau graphique.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Nom de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Heure de connexion</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Le routeur indiqué n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Les données du routeur sont endommagées. Modifiez le routeur et saisissez-les à nouveau.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Le routeur indiqué est hors ligne.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Demande de connexion à l&apos;hôte...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Offre de connexion reçue.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Erreur lors de la demande de connexion via le routeur.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Session démarrée.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Connexion à l&apos;hôte %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Connexion à l&apos;hôte %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>L&apos;hôte n&apos;est pas encore disponible. En attente de reconnexion...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>La version de l&apos;hôte est plus récente que celle du client (%1 &gt; %2). Veuillez mettre à jour l&apos;application.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Délai d&apos;attente de reconnexion à l&apos;hôte dépassé.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nom trop long. La longueur maximale du nom est de %n caractère.</numerusform>
            <numerusform>Nom trop long. La longueur maximale du nom est de %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nom d&apos;utilisateur non valide.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide et ne peut contenir que des lettres, des chiffres et les caractères «&#xa0;_&#xa0;», «&#xa0;-&#xa0;» et «&#xa0;.&#xa0;».</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Saisissez le nom d&apos;utilisateur, par exemple %1. Sur un ordinateur membre d&apos;un domaine, il s&apos;agit d&apos;un compte du domaine.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Pour un compte d&apos;un autre domaine, ajoutez le domaine, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Pour un compte local sur un ordinateur membre d&apos;un domaine, ajoutez %1 devant le nom, par exemple %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Identifiants Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Identifiants du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Ajouter des identifiants</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Modifier les identifiants</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Impossible d&apos;ajouter les identifiants</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Impossible de modifier les identifiants</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Impossible de lire les identifiants.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Les identifiants sont endommagés. Saisissez-les à nouveau.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Exporter les identifiants</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Sélectionnez les identifiants à exporter et saisissez un mot de passe. Le fichier sera chiffré et le même mot de passe sera demandé pour l&apos;importer.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Impossible de lire les identifiants.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Identifiants Fyrel (*.fyrel-credentials);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Exportation terminée avec succès.
Identifiants exportés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Impossible d&apos;écrire le fichier.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Échec de l&apos;exportation des identifiants.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Lecture des identifiants...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Écriture du fichier d&apos;identifiants...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Importer des identifiants</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Sélectionnez un fichier, saisissez le mot de passe utilisé lors de son exportation et ouvrez-le. Les identifiants cochés seront importés et ceux qui existent déjà seront remplacés.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Le fichier n&apos;est pas un fichier d&apos;identifiants valide.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Version du format de fichier non prise en charge.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Impossible de déchiffrer le fichier avec le mot de passe indiqué.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Échec de l&apos;importation des identifiants.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Identifiants Fyrel (*.fyrel-credentials);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Existant</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Impossible d&apos;écrire les identifiants «&#xa0;%1&#xa0;». L&apos;importation a été interrompue.
Identifiants ajoutés&#xa0;: %2
Identifiants remplacés&#xa0;: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Importation terminée avec succès.
Identifiants ajoutés&#xa0;: %1
Identifiants remplacés&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Lecture du fichier d&apos;identifiants...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Importation des identifiants...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Importation des identifiants&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>L&apos;importation a été annulée.
Identifiants ajoutés&#xa0;: %1
Identifiants remplacés&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Identifiants du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Identifiants Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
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
        <translation>Non sélectionné</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Mot de passe actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmer le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Saisissez le mot de passe actuel.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Exporter les identifiants...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Importer des identifiants...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Ajouter des identifiants</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Modifier les identifiants</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Supprimer les identifiants</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer les identifiants «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Impossible de supprimer les identifiants.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Impossible de lire les données. La liste n&apos;est peut-être pas à jour.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Verrouiller la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Taille automatique</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Taille de fenêtre automatique</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Passer en mode plein écran ou le quitter</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Défilement automatique</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Envoyer des combinaisons de touches</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Envoyer Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Menu avancé</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Enregistrer une capture d&apos;écran...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Gestion de l&apos;alimentation</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajuster la fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Redémarrer (mode sans échec)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Redémarrer en mode sans échec</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Coller le presse-papiers sous forme de frappes au clavier</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Gestionnaire des tâches</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Combinaisons de touches</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Envoyer une combinaison de touches</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Changer de session</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Choix de la résolution</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;ordinateur distant&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Voulez-vous vraiment redémarrer l&apos;ordinateur distant&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Voulez-vous vraiment redémarrer l&apos;ordinateur distant en mode sans échec&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Voulez-vous vraiment fermer la session utilisateur sur l&apos;ordinateur distant&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Voulez-vous vraiment verrouiller la session utilisateur sur l&apos;ordinateur distant&#xa0;?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Voulez-vous vraiment exécuter «&#xa0;%1&#xa0;» sur l&apos;ordinateur distant&#xa0;?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Attendre l&apos;hôte</translation>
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
        <translation>La session a été mise en pause par un utilisateur distant</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>La session est temporairement indisponible</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>La session est définitivement indisponible</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>En attente de la confirmation de la capture d&apos;écran par l&apos;utilisateur distant</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>L&apos;écran de l&apos;appareil distant est verrouillé</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Erreur lors de la réception du flux vidéo&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe non valide.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Le mot de passe a expiré.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Le compte est verrouillé.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Le compte est désactivé.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>Image PNG (*.png);;Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Impossible d&apos;enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Impossible d&apos;exécuter le script sur l&apos;ordinateur distant.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Un autre script est en cours d&apos;exécution sur l&apos;ordinateur distant. Attendez qu&apos;il se termine et réessayez.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Non pour tout</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Terminé avec succès</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Aucun utilisateur connecté</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Requête non valide</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Nom de répertoire ou de fichier non valide</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Le chemin existe déjà</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Aucun lecteur trouvé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Impossible d&apos;ouvrir le fichier en lecture</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Impossible de créer ou de remplacer le fichier</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Impossible d&apos;écrire dans le fichier</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Lecteur non prêt</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Code d&apos;erreur inconnu</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Un chemin dans les dossiers choisis dépasse %L1 caractères.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Les dossiers choisis contiennent plus de %L1 fichiers et dossiers.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Les noms dans les dossiers choisis totalisent plus de %L1 caractères.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Le nom ne peut pas contenir les caractères %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Aller au dossier parent (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Actualiser (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Supprimer les objets sélectionnés (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Envoyer les objets sélectionnés (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Impossible d&apos;obtenir la liste des lecteurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Impossible d&apos;obtenir la liste des fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Impossible de créer le répertoire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Impossible de renommer l&apos;élément&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 objet(s) sélectionné(s)</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Envoyer	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Supprimer	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Créer un dossier</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Le nom du dossier ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Le nom contient des caractères non valides.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Voulez-vous vraiment supprimer les éléments sélectionnés&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Suppression de fichiers</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Tâche en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Création de la liste des fichiers à supprimer...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Suppression&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Annuler la suppression des fichiers.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Suppression des éléments.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Une erreur s&apos;est produite lors de la récupération de la liste des fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Impossible de supprimer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Tâche en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Création de la liste des fichiers à copier...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Vers&#xa0;:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Élément&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Annuler le transfert des fichiers.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Copie des éléments.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Une erreur s&apos;est produite lors de la constitution de la file d&apos;attente des fichiers à copier</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le répertoire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Espace libre insuffisant sur le disque pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Type d&apos;erreur inconnu lors de la copie des fichiers</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Ordinateur local</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Ordinateur distant</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Erreur de session&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>o/s</translation>
    </message>
    <message>
        <source>kB/s</source>
        <translation>Ko/s</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>Mo/s</translation>
    </message>
    <message>
        <source>GB/s</source>
        <translation>Go/s</translation>
    </message>
    <message>
        <source>TB/s</source>
        <translation>To/s</translation>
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
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Les données du routeur sont endommagées. Modifiez le routeur et saisissez-les à nouveau.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>L&apos;hôte est joint via un routeur, mais aucun routeur n&apos;est défini. Ajoutez un routeur ou saisissez l&apos;adresse de l&apos;hôte au lieu de son ID.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Impossible de lire le routeur.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Le routeur est désactivé. Activez-le dans les paramètres du routeur pour vous connecter à cet hôte.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>L&apos;adresse de l&apos;hôte est incorrecte.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID de l&apos;hôte</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nom de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Dernière connexion</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>L&apos;hôte n&apos;a pas encore transmis de télémétrie.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Impossible de lire la télémétrie de l&apos;hôte.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>La télémétrie de l&apos;hôte est dans un format plus récent. Mettez à jour le client pour l&apos;afficher.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nom trop long. La longueur maximale du nom est de %n caractère.</numerusform>
            <numerusform>Nom trop long. La longueur maximale du nom est de %n caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Commentaire trop long. La longueur maximale du commentaire est de %n caractère.</numerusform>
            <numerusform>Commentaire trop long. La longueur maximale du commentaire est de %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>L&apos;adresse d&apos;hôte saisie n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide et ne peut contenir que des lettres, des chiffres et les caractères «&#xa0;_&#xa0;», «&#xa0;-&#xa0;» et «&#xa0;.&#xa0;».</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Saisissez à la fois le nom d&apos;utilisateur et le mot de passe, ou laissez les deux champs vides.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Groupe parent&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Impossible de lire le groupe.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Impossible de lire la liste des groupes.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Un groupe portant ce nom existe déjà dans le groupe parent sélectionné.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Impossible d&apos;ajouter le groupe</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Impossible de modifier le groupe</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Impossible de lire les données. La liste n&apos;est peut-être pas à jour.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Adresse / ID&#xa0;:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nom d&apos;hôte, adresse IP ou ID</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil&#xa0;:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Utiliser des identifiants enregistrés</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Identifiants&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Ajouter un hôte</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Modifier l&apos;hôte</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Impossible de lire la liste des identifiants.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Impossible de lire la liste des profils.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Impossible de lire les données de la base de données locale.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Un hôte portant ce nom existe déjà dans le groupe sélectionné.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Impossible d&apos;ajouter l&apos;hôte</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Impossible de modifier l&apos;hôte</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Impossible de lire la liste des groupes.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Impossible de récupérer les informations de l&apos;hôte depuis la base de données locale.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Les données de l&apos;hôte sont endommagées. Saisissez-les à nouveau.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adresse / ID</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Dernière connexion</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Type de session</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Connexion rapide...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Identifiants...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profils...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Connecteur MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Changer de base de données...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Champ de recherche</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Grandes icônes</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Ouvrir les sessions dans des onglets</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Aide en ligne...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Voulez-vous vraiment fermer l&apos;application&#xa0;?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Fermez toutes les sessions pour changer de base de données.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Fermez toutes les boîtes de dialogue pour changer de base de données.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Fermez toutes les sessions pour verrouiller l&apos;application.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Fermez toutes les boîtes de dialogue pour verrouiller l&apos;application.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Les paramètres comportent des modifications non enregistrées. Verrouiller l&apos;application sans enregistrer ?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Les paramètres comportent des modifications non enregistrées. Changer de base de données sans enregistrer ?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Les paramètres comportent des modifications non enregistrées. Fermer l&apos;application sans enregistrer ?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>Le connecteur MCP est déjà utilisé par une autre fenêtre de l&apos;application.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Impossible d&apos;activer le connecteur MCP.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Application inconnue</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>Connecteur MCP. Connecté&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - IA connectée</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Impossible d&apos;ouvrir un navigateur web. L&apos;aide en ligne se trouve à l&apos;adresse&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Effacer les événements</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Ajouter un hôte</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Supprimer l&apos;hôte</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Modifier l&apos;hôte</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Copier l&apos;hôte</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Ajouter un espace</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Modifier l&apos;espace</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Supprimer l&apos;espace</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Créer une sauvegarde...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Restaurer à partir d&apos;une sauvegarde...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Actualisation automatique de l&apos;état</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Supprimer les hôtes</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Sauvegarde Fyrel (*.fyrel-backup);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Exportation terminée avec succès.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Routeur exporté</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Hôtes du routeur exportés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Groupes locaux exportés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Hôtes locaux exportés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Identifiants exportés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Profils exportés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importation terminée avec succès.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Routeur importé</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Hôtes du routeur importés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Groupes locaux importés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Hôtes locaux importés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Identifiants importés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Profils importés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Impossible d&apos;écrire le fichier.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Certains enregistrements de la base de données sont endommagés. Corrigez-les ou supprimez-les, puis réessayez.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Échec de la création de la sauvegarde.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Le fichier n&apos;est pas une sauvegarde valide.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Version du format de fichier non prise en charge.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Impossible de déchiffrer le fichier avec le mot de passe indiqué.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>La sauvegarde ne contient aucune donnée&#xa0;: rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Échec de la restauration à partir de la sauvegarde.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Toutes les données enregistrées actuellement seront supprimées et remplacées par le contenu de la sauvegarde. Les données synchronisées sur le routeur et sur les autres appareils du compte enregistré dans la sauvegarde seront également remplacées. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Toutes les données enregistrées actuellement seront supprimées et remplacées par le contenu de la sauvegarde. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>La base de données n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer à partir d&apos;une sauvegarde</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>La sauvegarde a été créée sur une autre installation. Saisissez le mot de passe principal utilisé sur celle-ci.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Les données de l&apos;hôte sont endommagées. Modifiez l&apos;hôte et saisissez-les à nouveau.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Impossible de récupérer les informations de l&apos;hôte depuis la base de données locale.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(copie)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Impossible d&apos;ajouter l&apos;hôte à la base de données locale.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;hôte «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %Ln hôte&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer %Ln hôtes&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Impossible de supprimer l&apos;hôte</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossible de supprimer %n des hôtes sélectionnés.</numerusform>
            <numerusform>Impossible de supprimer %n des hôtes sélectionnés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;espace «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Impossible de supprimer l&apos;espace.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Voulez-vous vraiment supprimer le groupe «&#xa0;%1&#xa0;»&#xa0;? Les hôtes affectés à ce groupe ou à ses sous-groupes seront déplacés à la racine de l&apos;espace.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Impossible de supprimer le groupe.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Le type de session «&#xa0;%1&#xa0;» n&apos;est pas disponible pour l&apos;Assistance rapide.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Vérification de la sauvegarde&#xa0;: %1 sur %2 enregistrements</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Lecture du carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Lecture du carnet d&apos;adresses&#xa0;: %1 sur %2 enregistrements</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Lecture du fichier...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Écriture du carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Écriture du fichier...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>%1 hôtes supprimés sur %2...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>La suppression a été annulée.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln des hôtes sélectionnés a été supprimé.</numerusform>
            <numerusform>%Ln des hôtes sélectionnés ont été supprimés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Non pour tout</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Impossible de se connecter au serveur relais</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>ID de l&apos;hôte</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Adresse de l&apos;hôte</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Adresse du client</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transféré</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivité</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Processus inactif du système</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Processus inconnu</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Fonctions du bureau</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Activer l&apos;audio</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Activer le presse-papiers</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Afficher la forme du curseur distant</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Afficher la position du curseur distant</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Désactiver les effets du bureau</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Désactiver le fond d&apos;écran du bureau</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Verrouiller l&apos;ordinateur à la déconnexion</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Bloquer la saisie distante</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Envoyer des combinaisons de touches</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Écran du bureau</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Résolution préférée&#xa0;:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Adapter l&apos;image à la taille de la fenêtre côté hôte</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Enregistrement du bureau</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Démarrer automatiquement l&apos;enregistrement des sessions à la connexion</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Chemin d&apos;enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>Connexions UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Autoriser les connexions directes</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Autoriser le UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Autoriser le protocole PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Autoriser le protocole NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Autoriser le protocole UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Ajouter un profil...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Renommer le profil...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nom trop long. La longueur maximale du nom est de %n caractère.</numerusform>
            <numerusform>Nom trop long. La longueur maximale du nom est de %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Un profil portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Ajouter un profil</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Impossible d&apos;ajouter le profil.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Impossible de lire le profil.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Impossible de renommer le profil.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le profil «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Impossible de supprimer le profil.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Choisir le chemin</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Impossible de lire la liste des profils.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Impossible d&apos;enregistrer le profil.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Le profil est endommagé. Corrigez-le ou supprimez-le.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Finalisation avant la fermeture de l&apos;application...</translation>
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
        <translation>Connexion rapide</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Nom d&apos;hôte, adresse IP ou ID</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>L&apos;adresse d&apos;hôte saisie n&apos;est pas valide.</translation>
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
        <translation>Heure de connexion</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Taille du pool</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nom de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Le routeur %1 n&apos;a pas effectué l&apos;authentification à deux facteurs. La connexion est impossible.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Connecté en tant qu&apos;un autre utilisateur. La synchronisation des données a été désactivée.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Adresse ou nom d&apos;ordinateur du client</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>ID, nom d&apos;ordinateur ou adresse de l&apos;hôte</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Réinitialiser le filtre</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Éléments par page&#xa0;:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Tous les types de session</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossible d&apos;écrire le fichier.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Éléments par page&#xa0;:</translation>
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
        <translation>Voulez-vous vraiment déconnecter le client «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Voulez-vous vraiment déconnecter %n client&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment déconnecter %n clients&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Impossible de déconnecter %n des clients sélectionnés.</numerusform>
            <numerusform>Impossible de déconnecter %n des clients sélectionnés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossible d&apos;écrire le fichier.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Historique des événements effacé.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>La synchronisation des données sera réinitialisée après la connexion au routeur %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Connexion au routeur %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Trop de tentatives infructueuses. Le routeur %1 acceptera de nouveau les codes dans environ %2 min.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Le code n&apos;a pas été accepté par le routeur %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Le routeur %1 attend un code à deux facteurs.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Connexion au routeur %1 établie.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>La version du routeur %1 est plus récente que celle du client (%2 &gt; %3). Mettez à jour le client.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erreur réseau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Déconnecté du routeur %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>La synchronisation des données est activée.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>La clé de synchronisation ne peut pas être ouverte avec le mot de passe du compte. Connectez-vous avec le mot de passe actuel sur un appareil déjà synchronisé.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Erreur de synchronisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Le routeur a renvoyé une réponse non valide à la synchronisation.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>La synchronisation s&apos;est arrêtée en raison d&apos;une erreur sur cet appareil.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Impossible d&apos;enregistrer l&apos;utilisateur du routeur %1. La synchronisation des données ne fonctionne pas pour cette connexion.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Le routeur a rejeté la requête.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Erreur interne inconnue.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>ID d&apos;entrée non valide.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Des données non valides ont été transmises.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Un enregistrement portant le nom indiqué existe déjà.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Enregistrement introuvable. La liste n&apos;est peut-être pas à jour.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Les données ont changé sur le routeur. Actualisez la liste et réessayez.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Connexion au routeur perdue.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>L&apos;hôte ayant l&apos;ID indiqué n&apos;est pas en ligne.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Aucun relais n&apos;est disponible ou le pool de clés est vide.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Trop de demandes de connexion. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Le nombre maximal d&apos;enregistrements a été atteint.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Type d&apos;erreur inconnu.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Groupe parent&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Impossible d&apos;obtenir la liste des groupes.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Le nom du groupe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Erreur interne inconnue.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Éléments par page&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n hôte</numerusform>
            <numerusform>%n hôtes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Propriétés de l&apos;hôte</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Nom d&apos;affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Espace&#xa0;:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil&#xa0;:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Utiliser des identifiants enregistrés</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Identifiants&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Impossible de lire la liste des profils.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Impossible de lire la liste des identifiants.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Impossible de lire les identifiants de l&apos;hôte.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Les identifiants de l&apos;hôte sont endommagés. Saisissez-les à nouveau.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Impossible d&apos;obtenir la liste des espaces.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Non affecté</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Impossible d&apos;obtenir la liste des groupes.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Saisissez à la fois le nom d&apos;utilisateur et le mot de passe, ou laissez les deux champs vides.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Impossible d&apos;enregistrer les identifiants.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Impossible d&apos;enregistrer le profil.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>ID de l&apos;hôte</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Réinitialiser le filtre</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Éléments par page&#xa0;:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Tous les espaces</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Dans aucun espace</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n hôte</numerusform>
            <numerusform>%n hôtes</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment déconnecter l&apos;hôte «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Voulez-vous vraiment déconnecter %n hôte&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment déconnecter %n hôtes&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossible de déconnecter %n des hôtes sélectionnés.</numerusform>
            <numerusform>Impossible de déconnecter %n des hôtes sélectionnés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n hôte sera supprimé.</numerusform>
            <numerusform>%n hôtes seront supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>La suppression d&apos;un hôte entraîne la suppression de toute sa configuration de connexion au routeur, et l&apos;application sera désinstallée de l&apos;hôte. Cette opération est irréversible. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossible de retirer %n des hôtes sélectionnés.</numerusform>
            <numerusform>Impossible de retirer %n des hôtes sélectionnés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossible de rechercher des mises à jour sur %n des hôtes sélectionnés.</numerusform>
            <numerusform>Impossible de rechercher des mises à jour sur %n des hôtes sélectionnés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossible d&apos;écrire le fichier.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Le routeur a envoyé %1 lignes pour une page de %2 ; seules les %2 premières sont affichées.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment déconnecter le pair «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment déconnecter le relais «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Voulez-vous vraiment déconnecter %n relais&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment déconnecter %n relais&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Impossible de déconnecter %n des relais sélectionnés.</numerusform>
            <numerusform>Impossible de déconnecter %n des relais sélectionnés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Impossible d&apos;écrire le fichier.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Le routeur a accepté le nouveau mot de passe, mais l&apos;enregistrement n&apos;a pas été mis à jour.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Le routeur n&apos;a pas confirmé la modification. Le mot de passe enregistré n&apos;a pas été modifié&#xa0;; si le routeur l&apos;a appliquée, connectez-vous avec le nouveau mot de passe.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Le routeur attend un code à deux facteurs.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Saisir le code</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>L&apos;authentification à deux facteurs est bloquée après trop de tentatives infructueuses.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>L&apos;authentification à deux facteurs doit être configurée pour ce routeur.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurer</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Éléments par page&#xa0;:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Approuver un hôte lui donnera un accès permanent au routeur. Voulez-vous vraiment approuver l&apos;hôte «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Approuver des hôtes leur donnera un accès permanent au routeur. Voulez-vous vraiment approuver %n hôte&#xa0;?</numerusform>
            <numerusform>Approuver des hôtes leur donnera un accès permanent au routeur. Voulez-vous vraiment approuver %n hôtes&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Impossible d&apos;approuver l&apos;hôte.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossible d&apos;approuver %n des hôtes sélectionnés.</numerusform>
            <numerusform>Impossible d&apos;approuver %n des hôtes sélectionnés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Propriétés de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Mot de passe (confirmation)&#xa0;:</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Niveau d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Désactiver le compte utilisateur</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Réinitialiser l&apos;authentification à deux facteurs</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté le</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Dernière activité</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Tout déconnecter</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestionnaire</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Impossible d&apos;obtenir la liste des utilisateurs.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>L&apos;utilisateur a été supprimé depuis une autre console.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Double-cliquez pour modifier</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Le routeur conserve l&apos;adresse e-mail enregistrée&#xa0;: une adresse peut être modifiée, mais pas supprimée.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>L&apos;adresse e-mail n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide et ne peut contenir que des lettres, des chiffres et les caractères _, -, . et @. Il ne peut pas être composé uniquement de chiffres.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Le mot de passe ne peut pas comporter plus de %n caractère.</numerusform>
            <numerusform>Le mot de passe ne peut pas comporter plus de %n caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Le mot de passe ne peut pas comporter moins de %n caractère.</numerusform>
            <numerusform>Le mot de passe ne peut pas comporter moins de %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Le mot de passe saisi ne respecte pas les exigences de sécurité&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Le mot de passe doit contenir des minuscules, des majuscules et des chiffres, et comporter au moins %n caractère.</numerusform>
            <numerusform>Le mot de passe doit contenir des minuscules, des majuscules et des chiffres, et comporter au moins %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Voulez-vous saisir un autre mot de passe&#xa0;?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Erreur interne inconnue lors de la création ou de la modification d&apos;un utilisateur.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Le nom d&apos;utilisateur saisi existe déjà.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>La réinitialisation de l&apos;authentification à deux facteurs vous déconnectera de toutes les sessions et vous obligera à vous inscrire de nouveau lors de la prochaine connexion. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>La réinitialisation de l&apos;authentification à deux facteurs déconnectera cet utilisateur de toutes les sessions et l&apos;obligera à s&apos;inscrire de nouveau lors de la prochaine connexion. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Le jeton de votre session actuelle.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Il s&apos;agit du jeton de votre session actuelle. Le révoquer vous déconnectera. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Voulez-vous vraiment déconnecter cet utilisateur de cette session&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Voulez-vous vraiment déconnecter cet utilisateur de toutes les sessions&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Éléments par page&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Impossible d&apos;obtenir la liste des utilisateurs.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n utilisateur</numerusform>
            <numerusform>%n utilisateurs</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Vous ne pouvez pas supprimer un utilisateur intégré.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;utilisateur «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Impossible d&apos;obtenir la liste des espaces.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>L&apos;espace a été supprimé depuis une autre console.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Impossible d&apos;obtenir la liste des utilisateurs.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Le nom de l&apos;espace ne peut pas être vide.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Un espace portant le nom indiqué existe déjà.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>L&apos;espace a été modifié depuis une autre console. Les listes sont en cours d&apos;actualisation&#xa0;; vérifiez les modifications et enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Voulez-vous vraiment retirer l&apos;hôte de l&apos;espace&#xa0;?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Propriétés de l&apos;espace</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Utilisateurs disponibles</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Accorder l&apos;accès à l&apos;utilisateur sélectionné</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Révoquer l&apos;accès de l&apos;utilisateur sélectionné</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Utilisateurs ayant accès</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Hôtes</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Hôtes non affectés</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Déplacer l&apos;hôte sélectionné dans l&apos;espace</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Retirer l&apos;hôte sélectionné de l&apos;espace</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Hôtes de l&apos;espace</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Le script est en cours d&apos;exécution...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Le script est terminé.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adresse / ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Routeur</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln résultat</numerusform>
            <numerusform>%Ln résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>plus de %L1 résultats</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Moniteur %1 (principal)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Moniteur %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Bureau complet</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Reprise en attente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pause en attente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Démarrage en attente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Arrêt en attente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Démarrage à la demande</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Démarrage au boot</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Démarrage système</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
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
        <translation>Les paramètres comportent des modifications non enregistrées. Installer la mise à jour sans enregistrer ?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Thème&#xa0;:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Nom affiché lors de la connexion&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Saisissez un nom ou laissez le champ vide</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Demander une confirmation à la fermeture de l&apos;application</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Routeur</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Les données du routeur sont endommagées. Saisissez-les à nouveau.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Nom d&apos;hôte ou adresse IP</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Niveau d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Synchroniser les données</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Réinitialiser la synchronisation...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Créer des sauvegardes au démarrage de l&apos;application</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Répertoire&#xa0;:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Conserver les sauvegardes pendant&#xa0;:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Verrouiller après une période d&apos;inactivité&#xa0;:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Déverrouiller automatiquement au démarrage</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Changer le mot de passe principal...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Connecteur MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Autoriser l&apos;utilisation de MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Ajoutez cette commande aux serveurs MCP de l&apos;application d&apos;IA&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Types de session autorisés</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Confirmer automatiquement les actions</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Autoriser la connexion avec des identifiants enregistrés</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Rechercher des mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Canal de mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Serveur de mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Clé publique&#xa0;:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Changer de serveur de mise à jour...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Les paramètres comportent des modifications non enregistrées. Fermer l&apos;onglet sans enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestionnaire</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Ne pas verrouiller</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Choisir le chemin</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Impossible d&apos;enregistrer les paramètres.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>La nouvelle langue sera appliquée au redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Impossible de lire le routeur.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>L&apos;adresse de routeur saisie n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide et ne peut contenir que des lettres, des chiffres et les caractères _, - et .</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Impossible d&apos;enregistrer le routeur.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Les données synchronisées de cet appareil seront envoyées vers le stockage du compte «&#xa0;%1&#xa0;». Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Les données synchronisées sur le routeur et sur les autres appareils du compte seront remplacées par les données de cet appareil. Réinitialiser la synchronisation&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Impossible de réinitialiser la synchronisation.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Déverrouillage automatique</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Saisissez le mot de passe principal pour déverrouiller automatiquement l&apos;application au démarrage.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Mot de passe principal non valide.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Impossible de déverrouiller la base de données.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Impossible d&apos;activer le déverrouillage automatique.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Changer le mot de passe principal</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Saisissez votre mot de passe actuel et choisissez-en un nouveau.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Mot de passe actuel non valide.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Certains enregistrements de la base de données sont endommagés. Corrigez-les ou supprimez-les, puis réessayez.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Impossible de changer le mot de passe.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Les paramètres seront appliqués au redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>Impossible de lire les paramètres du proxy.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>L&apos;adresse du proxy saisie n&apos;est pas valide.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Impossible de lire les données. La liste n&apos;est peut-être pas à jour.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Le mot de passe ne peut pas comporter moins de %n caractère.</numerusform>
            <numerusform>Le mot de passe ne peut pas comporter moins de %n caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Le mot de passe ne peut pas comporter plus de %n caractère.</numerusform>
            <numerusform>Le mot de passe ne peut pas comporter plus de %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Le mot de passe saisi ne respecte pas les exigences de sécurité&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Le mot de passe doit contenir des minuscules, des majuscules et des chiffres, et comporter au moins %n caractère.</numerusform>
            <numerusform>Le mot de passe doit contenir des minuscules, des majuscules et des chiffres, et comporter au moins %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Voulez-vous saisir un autre mot de passe&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le groupe «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Impossible de supprimer le groupe</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Changement du mot de passe. En attente de la reconnexion de la session...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Impossible de déplacer le groupe.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Un groupe portant ce nom existe déjà dans le groupe parent sélectionné.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Un hôte portant ce nom existe déjà dans le groupe sélectionné.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Impossible de déplacer l&apos;hôte vers le groupe sélectionné.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n des hôtes sélectionnés n&apos;a pas été déplacé, car des hôtes portant le même nom existent déjà dans le groupe sélectionné.</numerusform>
            <numerusform>%n des hôtes sélectionnés n&apos;ont pas été déplacés, car des hôtes portant les mêmes noms existent déjà dans le groupe sélectionné.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Impossible de déplacer %n des hôtes sélectionnés.</numerusform>
            <numerusform>Impossible de déplacer %n des hôtes sélectionnés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Impossible de déplacer les hôtes vers le groupe sélectionné.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Le routeur a envoyé %1 espaces ; seuls les %2 premiers sont affichés.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Le routeur a envoyé %1 groupes de l&apos;espace «&#xa0;%2&#xa0;» ; seuls les %3 premiers sont affichés.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Déplacer les hôtes</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>%1 hôtes déplacés sur %2...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Le déplacement a été annulé.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln des hôtes sélectionnés a été déplacé.</numerusform>
            <numerusform>%Ln des hôtes sélectionnés ont été déplacés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Les espaces du routeur contiennent plus de %1 groupes au total&#xa0;; les groupes de %2 espaces ne sont pas affichés en entier.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>Routeur</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>Journal d&apos;accès</translation>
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
        <translation>Hôtes approuvés</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Assistance rapide</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Relais</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Hôtes non approuvés</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Rechercher sur Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nom du processus</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Adresse locale</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Port local</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Adresse distante</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Port distant</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Fournisseur du pilote</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID du périphérique</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Rechercher sur Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Type de démarrage</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Fichier exécutable</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Type d&apos;événements</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>ID de l&apos;événement</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Nombre de verrous</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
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
        <translation>Masque</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Type de démarrage</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Fichier exécutable</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Imprimer (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Actualiser (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Fichier HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Fichier HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Impossible d&apos;enregistrer le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Cartes graphiques</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Moniteurs</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Options d&apos;alimentation</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Pilotes</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processus</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Cartes réseau</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Partages réseau</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Fichiers ouverts</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Variables d&apos;environnement</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Journaux d&apos;événements</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Groupes d&apos;utilisateurs</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>L&apos;hôte a envoyé une liste de plus de %1 entrées ; seules les %1 premières sont affichées.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>L&apos;hôte a envoyé des listes de plus de %1 entrées ; seules les %1 premières de chacune sont affichées.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>L&apos;hôte a envoyé des listes plus longues que ce que cette page conserve ; seules les premières entrées de chacune sont affichées.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>L&apos;hôte a envoyé un texte de plus de %1 ; seul son début est affiché.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>L&apos;hôte a envoyé %1 textes de plus de %2 ; seul le début de chacun est affiché.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Propriétés du processeur</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Jeu d&apos;instructions</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Fonctions de sécurité</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Fonctions de gestion de l&apos;alimentation</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Fonctions de virtualisation</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Autres fonctions</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Boîtiers</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Cœurs physiques</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Cœurs logiques</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Cache de données L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Cache d&apos;instructions L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Cache L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativité</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Entièrement associatif</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>Associatif à %1 voies</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Taille de ligne</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Ensembles</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Partagé par</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 threads</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>Propriétés DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Carte mère</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Châssis</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processeurs</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Connecteurs de port</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Emplacements système</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Périphériques intégrés</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Chaînes OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Options de configuration</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Baies de mémoire</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Modules de mémoire</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Erreurs de mémoire</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Adresses des baies de mémoire</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Adresses des modules de mémoire</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Sondes de tension</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Dispositifs de refroidissement</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Sondes de température</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Sondes de courant</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Démarrage du système</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Informations supplémentaires</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Module TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Informations supplémentaires sur le processeur</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Inventaire des micrologiciels</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Carte %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Châssis %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Processeur %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Cache L%1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Périphérique %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Baie %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Plage %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonde %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Micrologiciel %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Date de publication</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Taille de la ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Révision du micrologiciel</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Numéro d&apos;inventaire</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Emplacement dans le châssis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Carte hôte</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Nécessite une carte fille</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Amovible</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Remplaçable</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Remplaçable à chaud</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Verrou présent</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Numéro SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>État au démarrage</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>État de l&apos;alimentation</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>État thermique</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>État de sécurité</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Cordons d&apos;alimentation</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Désignation du socket</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Type de socket</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Horloge externe</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Vitesse maximale</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Vitesse actuelle</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Nombre de cœurs</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Cœurs activés</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Nombre de threads</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Threads activés</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Compatible 64 bits</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Multicœur</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Thread matériel</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Protection contre l&apos;exécution</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Virtualisation améliorée</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Contrôle puissance/performances</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Taille installée</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Taille maximale</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Type de SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Types de SRAM pris en charge</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Type de correction d&apos;erreurs</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Associativité</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Sur socket</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Type de port</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Désignation interne</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Type de connecteur interne</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Désignation externe</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Type de connecteur externe</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Largeur du bus de données</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Utilisation actuelle</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Adresse de bus</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V fournis</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V fournis</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Signal PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Branchement à chaud</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Signal SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Bifurcation</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Instance du type</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Chaîne %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correction d&apos;erreurs</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacité maximale</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Nombre de modules</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banc</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Détail du type</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Facteur de forme</translation>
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
        <translation>Vitesse configurée</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Largeur totale</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Largeur des données</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Tension minimale</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Tension maximale</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Tension configurée</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Taille non volatile</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Taille volatile</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Taille du cache</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Taille logique</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Granularité</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Syndrome du fournisseur</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Adresse de la baie de mémoire</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Adresse du module</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Baie</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Adresse de début</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Adresse de fin</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Largeur de partition</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Position de ligne dans la partition</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Position d&apos;entrelacement</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Profondeur des données entrelacées</translation>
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
        <translation>Valeur nominale</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Valeur maximale</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Valeur minimale</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Groupe d&apos;unités de refroidissement</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Vitesse nominale</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>État du démarrage</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Handle référencé</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Décalage référencé</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID du fournisseur</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Version de la spécification</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Configurable par le micrologiciel</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Configurable par le logiciel</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Configurable par l&apos;OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Format de version</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Version minimale prise en charge</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Format de l&apos;ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Pouvant être mis à jour</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Protégé en écriture</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Composant %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Composants associés</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Version SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Structures</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Taille des structures</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Reprise en attente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pause en attente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Démarrage en attente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Arrêt en attente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Démarrage à la demande</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Démarrage au boot</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Démarrage système</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Révision du micrologiciel</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Type de bus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Type de support</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>État solide</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Rotatif</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Vitesse de rotation</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Taille du cache</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Amovible</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Succès de l&apos;audit</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Échec de l&apos;audit</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>L&apos;hôte a envoyé plus d&apos;événements que les %1 demandés ; seuls les %1 premiers sont affichés.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Clé de produit</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID de produit</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Version de la licence</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Type de licence</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Champ inconnu</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Répertoire personnel</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Mot de passe expiré</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Mot de passe sans expiration</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Dernière ouverture de session</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Nom du moniteur</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Nom du fabricant</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>ID du moniteur</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Version EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Semaine %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Taille de la diagonale</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Fréquence verticale</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Fréquence pixel</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Fréquence pixel maximale</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Type de signal d&apos;entrée</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Fonctionnalités prises en charge</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Modes vidéo pris en charge</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Nom de la carte</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type d&apos;interface</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Vitesse de connexion</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP activé</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Serveur DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Serveur DHCP n° %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Adresse n° %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Passerelle n° %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Chemin local</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Utilisations actuelles</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Utilisations maximales</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Illimité</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Nom du périphérique</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>ID unique</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Capacité nominale</translation>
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
        <translation>Capacité à pleine charge</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Usure</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Capacité actuelle</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>En décharge</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Sur secteur</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Source d&apos;alimentation</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Pourcentage de charge de la batterie</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Autonomie à pleine charge</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Autonomie restante</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Batterie n° %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Batterie (CC)</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Secteur (CA)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Aucune batterie</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Nom de partage</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Nombre de travaux</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Processus inconnu</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Processus inactif du système</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Reprise en attente</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Pause en attente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Démarrage en attente</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Arrêt en attente</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Démarrage à la demande</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Démarrage au boot</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Démarrage système</translation>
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
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Valeur brute</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Données de santé</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Attribut inconnu</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Toujours réussi</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Valeur normale</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Avertissement. Valeur de pré-défaillance</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Avertissement. Valeur anormale</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>La capacité de réserve est inférieure au seuil</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>La température est hors de la plage de fonctionnement</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>La fiabilité est dégradée</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Le support est en mode lecture seule</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Le dispositif de sauvegarde de la mémoire volatile a échoué</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>La région de mémoire persistante n&apos;est pas fiable</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Avertissement critique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Capteur de température %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Réserve disponible</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Seuil de réserve disponible</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Pourcentage d&apos;usure</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Données lues</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Données écrites</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Commandes de lecture de l&apos;hôte</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Commandes d&apos;écriture de l&apos;hôte</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Temps d&apos;occupation du contrôleur</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Cycles d&apos;alimentation</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Durée de mise sous tension</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Arrêts non sécurisés</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Erreurs de support</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Entrées du journal d&apos;erreurs</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Durée à température d&apos;avertissement</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Durée à température critique</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Groupe de travail</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Version de l&apos;hôte</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Version du routeur</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Informations Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Clé de licence</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Date d&apos;installation</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Dernier utilisateur</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Carte mère</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Boîtiers</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installée</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 libre)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Lecteurs logiques</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Chaîne de l&apos;adaptateur</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Chaîne du BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Type de puce</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Type de DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Bus %1, périphérique %2, fonction %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Taille de la mémoire</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Mémoire utilisée</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Taille de la mémoire partagée</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Mémoire partagée utilisée</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Fréquence de la mémoire</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Date du pilote</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Version du pilote</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Fournisseur du pilote</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Modèle de pilote</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Température maximale</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Vitesse du ventilateur</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Vitesse maximale du ventilateur</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Consommation électrique</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Gestionnaire des tâches</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processus</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID du processus</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Mémoire (jeu de travail privé)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Mémoire (jeu de travail)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Mémoire (pic du jeu de travail)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Mémoire (delta du jeu de travail)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Chemin de l&apos;image</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Fin de tâche</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Type de démarrage</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Nom de la session</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Suspendue</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Processus&#xa0;: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Utilisation du processeur&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Mémoire physique&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Voulez-vous vraiment arrêter le processus «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Voulez-vous vraiment déconnecter la session de l&apos;utilisateur «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Voulez-vous vraiment fermer la session de l&apos;utilisateur «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Vitesse d&apos;actualisation</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Violation du protocole de communication.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Erreur de chiffrement (le chiffrement ou le déchiffrement du message a échoué).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Le type de session indiqué n&apos;est pas autorisé pour l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>La version de l&apos;application à laquelle vous vous connectez est antérieure à la version minimale prise en charge.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Une erreur réseau s&apos;est produite (par exemple, le câble réseau a été débranché par inadvertance).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>La connexion a été refusée par le pair (ou le délai d&apos;attente a expiré).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>L&apos;hôte distant a fermé la connexion.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Adresse de l&apos;hôte introuvable.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Le délai de l&apos;opération de socket a expiré.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>L&apos;adresse indiquée est déjà utilisée et a été définie comme exclusive.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>L&apos;adresse indiquée n&apos;appartient pas à l&apos;hôte.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Le serveur proxy exige une authentification ou les identifiants sont incorrects.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Le serveur proxy a refusé la connexion ou a envoyé une réponse non valide.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Le serveur proxy n&apos;a pas pu se connecter à l&apos;hôte de destination.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Heure de démarrage du service</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Démarrages du service sur 7 jours</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de mise à jour</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Serveur de mise à jour</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Mises à jour automatiques</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activées</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivées</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Fréquence de recherche des mises à jour</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Dernière recherche de mises à jour</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Résultat de la dernière recherche de mises à jour</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Dernière connexion entrante</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Connexions réussies sur 7 jours</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Connexions réussies depuis le démarrage du service</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Connexions échouées sur 7 jours</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Connexions échouées depuis le démarrage du service</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Routeur</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Connexions sur 7 jours</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Connexions depuis le démarrage du service</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Nombre total d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Utilisateurs activés</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Protection des paramètres par mot de passe</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Une fois par jour</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Une fois par mois</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Tous les %n jour</numerusform>
            <numerusform>Tous les %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>Aucune mise à jour</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Échec de la recherche</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Paquet non pris en charge</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Paquet endommagé</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Installation démarrée</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Installation réussie</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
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
        <translation>Nom de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d&apos;exploitation</translation>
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
        <translation>Heure de connexion</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Saisissez votre nom d&apos;utilisateur et votre mot de passe pour vous authentifier sur l&apos;ordinateur distant.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Échec de l&apos;authentification.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe non valide.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Authentification à deux facteurs</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Saisissez le code à 6 chiffres fourni par votre application d&apos;authentification.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Le code précédent n&apos;a pas été accepté.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Activer l&apos;authentification à deux facteurs</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Ouvrez une application d&apos;authentification TOTP (Google Authenticator, Microsoft Authenticator ou toute autre application compatible) et ajoutez un nouveau compte en scannant le code QR ci-dessous. Si la lecture du code QR n&apos;est pas possible, saisissez plutôt la clé de configuration dans l&apos;application.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Clé de configuration&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Saisissez le code à 6 chiffres affiché par l&apos;application pour confirmer&#xa0;:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Le code précédent n&apos;a pas été accepté.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Créer une base de données</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Renommer la base de données</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Supprimer la base de données</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Ouvrir la base de données</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>La base de données est déjà ouverte.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Le mot de passe principal de cette base de données n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>La base de données est ouverte dans une autre fenêtre. Fermez-la pour renommer la base de données.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Saisissez le nouveau nom de la base de données.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>La base de données est ouverte dans une autre fenêtre. Fermez-la pour supprimer la base de données.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>La base de données «&#xa0;%1&#xa0;» sera supprimée avec tous ses enregistrements et paramètres.
Supprimer la base de données&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Impossible de déplacer la base de données vers la corbeille. La supprimer définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Impossible de supprimer la base de données.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Base de données n° 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Impossible d&apos;ouvrir la base de données.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Mot de passe principal non valide.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Impossible de déverrouiller la base de données.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Impossible de créer la base de données.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Impossible de renommer la base de données.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Saisissez le mot de passe principal pour déverrouiller la base de données.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Le mot de passe principal de cette base de données est mémorisé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Saisissez le nom et le mot de passe principal de la nouvelle base de données.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Base de données sans nom</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (ouverte)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Nom trop long. La longueur maximale du nom est de %n caractère.</numerusform>
            <numerusform>Nom trop long. La longueur maximale du nom est de %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Une base de données portant ce nom existe déjà.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Version actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Version disponible&#xa0;:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Description de la mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Téléchargement de la mise à jour en cours...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Mettre à jour maintenant&#xa0;!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Réception des informations...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Installez la mise à jour vous-même&#xa0;: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Une mise à jour va être téléchargée. Une fois le téléchargement terminé, l&apos;application se fermera automatiquement.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Toutes les sessions connectées seront terminées. Vous ne pourrez pas établir de connexion avant la fin de la mise à jour.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Toutes les données non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Erreur lors de la récupération des informations de mise à jour.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Une erreur s&apos;est produite lors du téléchargement de la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Le fichier téléchargé est endommagé.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;installation de la mise à jour.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Installation de la mise à jour. Veuillez patienter.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Serveur de mise à jour</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Serveur de mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Clé publique&#xa0;:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Si aucun serveur de mise à jour n&apos;est indiqué, le serveur par défaut est utilisé. Si aucune clé publique n&apos;est indiquée, la clé intégrée est utilisée.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>L&apos;adresse de serveur de mise à jour saisie n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Saisissez l&apos;adresse du serveur de mise à jour.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>La clé publique saisie n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Impossible d&apos;enregistrer le serveur de mise à jour.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;aucun utilisateur&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectée</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Demande de connexion</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnectée</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>En écoute</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisée</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Hors service</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestionnaire</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Types de session</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Impossible de créer le répertoire de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Impossible de créer le fichier de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture de l&apos;enregistrement.</translation>
    </message>
</context>
</TS>
