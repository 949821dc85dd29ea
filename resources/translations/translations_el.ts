<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 Οι προγραμματιστές του Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Πληροφορίες υπηρεσίας</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Κάντε δωρεά!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Έκδοση: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Το Fyrel Client είναι ελεύθερο λογισμικό που διατίθεται με την άδεια GNU General Public License 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Μπορείτε να λάβετε ένα αντίγραφο της άδειας εδώ:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>Μπορείτε επίσης να λάβετε μια μετάφραση της άδειας GNU GPL εδώ:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Σύνδεσμοι</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Αρχική σελίδα:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>Σελίδα GitHub:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Προγραμματιστές</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Μεταφραστές</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Στοιχεία τρίτων</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Γραφικά και εικόνες</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Εικονίδια από %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>τους προγραμματιστές του Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Διαδρομή: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Κατάλογος αρχείων καταγραφής: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Αρχείο καταγραφής: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Πληροφορίες δόμησης</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Κλάδος Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Μεταγλώττιση</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Ημερομηνία μεταγλώττισης: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Ώρα μεταγλώττισης: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Προβλήματα που εντοπίστηκαν</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Δεν εντοπίστηκαν προβλήματα</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Πληροφορίες έκδοσης</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Τύπος συνεδρίας</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Διεύθυνση πελάτη</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>Υπολογιστής πελάτη</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Έκδοση πελάτη</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>Λειτουργικό σύστημα πελάτη</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Αναγνωριστικό κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Όνομα κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Διεύθυνση κεντρικού υπολογιστή</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Εισαγάγατε λανθασμένη διαδρομή φακέλου.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Αρχικός φάκελος</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Λήψεις</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Έγγραφα</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Εσωτερικός χώρος αποθήκευσης</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Κάρτα SD</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Οπτική μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Αφαιρούμενη μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Σταθερή μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Μονάδα δίσκου δικτύου</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>Μονάδα δίσκου RAM</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Φάκελος «Επιφάνεια εργασίας»</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Ριζικός κατάλογος</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Φάκελος «Λήψεις»</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Φάκελος «Εικόνες»</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Φάκελος «Έγγραφα»</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Φάκελος «Κάμερα»</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Άγνωστη μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός πρόσβασης δεν μπορεί να είναι μικρότερος από %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός πρόσβασης δεν μπορεί να είναι μικρότερος από %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Ο κωδικός πρόσβασης που εισαγάγατε δεν πληροί τις απαιτήσεις ασφαλείας!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός πρόσβασης πρέπει να περιέχει πεζά και κεφαλαία γράμματα και αριθμούς και δεν πρέπει να είναι μικρότερος από %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός πρόσβασης πρέπει να περιέχει πεζά και κεφαλαία γράμματα και αριθμούς και δεν πρέπει να είναι μικρότερος από %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Θέλετε να εισαγάγετε διαφορετικό κωδικό πρόσβασης;</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Εξουσιοδότηση</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Εισαγάγετε όνομα χρήστη και κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Σύνδεση με κωδικό μίας χρήσης</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Χρήση αποθηκευμένων διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Διαπιστευτήρια:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Αποθήκευση στοιχείων σύνδεσης</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Συνομιλία Fyrel</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Αποστολή μηνύματος</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Αποθήκευση συνομιλίας...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Εκκαθάριση συνομιλίας</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>Ο χρήστης %1 μπήκε στη συνομιλία (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>Ο χρήστης %1 αποχώρησε από τη συνομιλία (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>Ο χρήστης %1 πληκτρολογεί...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>Ο χρήστης %1 δεν είναι συνδεδεμένος (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>Ο χρήστης %1 είναι συνδεδεμένος (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Δεν υπάρχουν συνδεδεμένοι χρήστες (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>Το μήνυμα είναι πολύ μεγάλο. Το μέγιστο μήκος μηνύματος είναι %n χαρακτήρας.</numerusform>
            <numerusform>Το μήνυμα είναι πολύ μεγάλο. Το μέγιστο μήκος μηνύματος είναι %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Αρχεία TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου για εγγραφή.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>Δεν είναι δυνατή η δημιουργία αντιγράφου ασφαλείας στον κατάλογο «%1».</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Δεν είναι δυνατή η δημιουργία αντιγράφου ασφαλείας. Ορισμένες εγγραφές της βάσης δεδομένων είναι κατεστραμμένες. Διορθώστε τις ή διαγράψτε τις.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Δεν είναι δυνατή η δημιουργία αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Δεν είναι δυνατή η μεταφορά του βιβλίου διευθύνσεων στη νέα μορφή. Το παλιό βιβλίο διευθύνσεων δεν άλλαξε και θα γίνει νέα προσπάθεια στην επόμενη εκκίνηση. Οι λεπτομέρειες βρίσκονται στο αρχείο καταγραφής.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Εμφάνιση του παραθύρου επιλογής βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της οθόνης. Το Fyrel Client χρειάζεται γραφική συνεδρία επιφάνειας εργασίας.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Όνομα υπολογιστή</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Διεύθυνση IP</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Ώρα σύνδεσης</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Αρχιτεκτονική</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Λειτουργικό σύστημα</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Ο καθορισμένος δρομολογητής δεν είναι διαθέσιμος.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Τα δεδομένα του δρομολογητή είναι κατεστραμμένα. Επεξεργαστείτε τον δρομολογητή και εισαγάγετέ τα ξανά.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Ο καθορισμένος δρομολογητής είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Αίτηση σύνδεσης με τον κεντρικό υπολογιστή...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Λήφθηκε προσφορά σύνδεσης.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Σφάλμα κατά την αίτηση σύνδεσης μέσω δρομολογητή.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Η συνεδρία ξεκίνησε.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>Σύνδεση με τον κεντρικό υπολογιστή %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>Σύνδεση με τον κεντρικό υπολογιστή %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Ο κεντρικός υπολογιστής δεν είναι ακόμη διαθέσιμος. Αναμονή για επανασύνδεση...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Η έκδοση του κεντρικού υπολογιστή είναι νεότερη από την έκδοση του πελάτη (%1 &gt; %2). Ενημερώστε την εφαρμογή.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Λήξη χρονικού ορίου αναμονής για επανασύνδεση με τον κεντρικό υπολογιστή.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Διαπιστευτήρια</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Το όνομα είναι πολύ μεγάλο. Το μέγιστο μήκος ονόματος είναι %n χαρακτήρας.</numerusform>
            <numerusform>Το όνομα είναι πολύ μεγάλο. Το μέγιστο μήκος ονόματος είναι %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Μη έγκυρο όνομα χρήστη.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό και μπορεί να περιέχει μόνο γράμματα, αριθμούς και τους χαρακτήρες «_», «-», «.».</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Εισαγάγετε το όνομα χρήστη, για παράδειγμα %1. Σε υπολογιστή τομέα, πρόκειται για λογαριασμό τομέα.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Για λογαριασμό άλλου τομέα, προσθέστε τον τομέα, για παράδειγμα %1 ή %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Για τοπικό λογαριασμό σε υπολογιστή τομέα, προσθέστε %1 πριν από το όνομα, για παράδειγμα %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Διαπιστευτήρια Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>Διαπιστευτήρια ΛΣ</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Προσθήκη διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Επεξεργασία διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Δεν είναι δυνατή η προσθήκη διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Δεν είναι δυνατή η τροποποίηση διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Αποτυχία ανάγνωσης των διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Τα διαπιστευτήρια είναι κατεστραμμένα. Εισαγάγετέ τα ξανά.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Εξαγωγή διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Επιλέξτε τα διαπιστευτήρια για εξαγωγή και εισαγάγετε έναν κωδικό πρόσβασης. Το αρχείο θα κρυπτογραφηθεί και ο ίδιος κωδικός θα απαιτείται για την εισαγωγή του.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Αποτυχία ανάγνωσης των διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Διαπιστευτήρια Fyrel (*.fyrel-credentials);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Η εξαγωγή ολοκληρώθηκε με επιτυχία.
Διαπιστευτήρια που εξήχθησαν: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Αποτυχία εξαγωγής των διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Ανάγνωση των διαπιστευτηρίων...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Εγγραφή του αρχείου διαπιστευτηρίων...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Εισαγωγή διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Επιλέξτε ένα αρχείο, εισαγάγετε τον κωδικό πρόσβασης με τον οποίο εξήχθη και ανοίξτε το. Τα επιλεγμένα διαπιστευτήρια θα εισαχθούν και όσα υπάρχουν ήδη θα αντικατασταθούν.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Αρχείο:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Το αρχείο δεν είναι έγκυρο αρχείο διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Μη υποστηριζόμενη έκδοση μορφής αρχείου.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Δεν είναι δυνατή η αποκρυπτογράφηση του αρχείου με τον καθορισμένο κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Αποτυχία εισαγωγής των διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Διαπιστευτήρια Fyrel (*.fyrel-credentials);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Υπάρχει</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>Δεν είναι δυνατή η εγγραφή των διαπιστευτηρίων «%1». Η εισαγωγή διακόπηκε.
Διαπιστευτήρια που προστέθηκαν: %2
Διαπιστευτήρια που αντικαταστάθηκαν: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Η εισαγωγή ολοκληρώθηκε με επιτυχία.
Διαπιστευτήρια που προστέθηκαν: %1
Διαπιστευτήρια που αντικαταστάθηκαν: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Ανάγνωση του αρχείου διαπιστευτηρίων...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Εισαγωγή των διαπιστευτηρίων...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Εισαγωγή των διαπιστευτηρίων: %1 από %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>Η εισαγωγή ακυρώθηκε.
Διαπιστευτήρια που προστέθηκαν: %1
Διαπιστευτήρια που αντικαταστάθηκαν: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>Διαπιστευτήρια ΛΣ</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Διαπιστευτήρια Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>Δεν επιλέχθηκε</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Τρέχων κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Νέος κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Εισαγάγετε τον τρέχοντα κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Οι κωδικοί πρόσβασης δεν ταιριάζουν.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Εξαγωγή διαπιστευτηρίων...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Εισαγωγή διαπιστευτηρίων...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Προσθήκη διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Επεξεργασία διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Διαγραφή διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τα διαπιστευτήρια «%1»;</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Δεν είναι δυνατή η διαγραφή των διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Αποτυχία ανάγνωσης δεδομένων. Η λίστα μπορεί να μην είναι ενημερωμένη.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Κλείδωμα γραμμής εργαλείων</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Αυτόματο μέγεθος</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Αυτόματο μέγεθος παραθύρου</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Εναλλαγή σε λειτουργία πλήρους οθόνης και επαναφορά</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Αυτόματη κύλιση</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Αποστολή συνδυασμών πλήκτρων</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Αποστολή Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Μενού για προχωρημένους</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Αποθήκευση στιγμιότυπου οθόνης...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Τερματικό</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Διαχείριση ενέργειας</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Τερματισμός λειτουργίας</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Πληροφορίες συστήματος</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Κλείσιμο συνεδρίας</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Ελαχιστοποίηση παραθύρου</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Επανεκκίνηση (ασφαλής λειτουργία)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Επανεκκίνηση σε ασφαλή λειτουργία</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Επικόλληση προχείρου ως πληκτρολογήσεις</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Διαχείριση εργασιών</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Συνδυασμοί πλήκτρων</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Αποστολή συνδυασμού πλήκτρων</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Εναλλαγή συνεδρίας</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Επιλογή ανάλυσης</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Σενάρια</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να τερματίσετε τη λειτουργία του απομακρυσμένου υπολογιστή;</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να επανεκκινήσετε τον απομακρυσμένο υπολογιστή;</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να επανεκκινήσετε τον απομακρυσμένο υπολογιστή σε ασφαλή λειτουργία;</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να τερματίσετε τη συνεδρία χρήστη στον απομακρυσμένο υπολογιστή;</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να κλειδώσετε τη συνεδρία χρήστη στον απομακρυσμένο υπολογιστή;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Κλίμακα</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να εκτελέσετε το «%1» στον απομακρυσμένο υπολογιστή;</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Αναμονή για τον κεντρικό υπολογιστή</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Συνεδρία %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Συνεδρία %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Η συνεδρία τέθηκε σε παύση από απομακρυσμένο χρήστη</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Η συνεδρία δεν είναι προσωρινά διαθέσιμη</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Η συνεδρία δεν είναι μόνιμα διαθέσιμη</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Αναμονή επιβεβαίωσης της λήψης οθόνης από τον απομακρυσμένο χρήστη</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Η οθόνη της απομακρυσμένης συσκευής είναι κλειδωμένη</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Σφάλμα κατά τη λήψη της ροής βίντεο: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Μη έγκυρο όνομα χρήστη ή κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Ο κωδικός πρόσβασης έχει λήξει.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Ο λογαριασμός είναι κλειδωμένος.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Ο λογαριασμός είναι απενεργοποιημένος.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>Εικόνα PNG (*.png);;Εικόνα BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εικόνας</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Σενάριο</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Δεν είναι δυνατή η εκτέλεση του σεναρίου στον απομακρυσμένο υπολογιστή.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Εκτελείται άλλο σενάριο στον απομακρυσμένο υπολογιστή. Περιμένετε να ολοκληρωθεί και δοκιμάστε ξανά.</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ματαίωση</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Αποθήκευση όλων</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ναι σε όλα</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Όχι σε όλα</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Ολοκληρώθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Δεν υπάρχει συνδεδεμένος χρήστης</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Μη έγκυρη αίτηση</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Μη έγκυρο όνομα καταλόγου ή αρχείου</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Η διαδρομή δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Η διαδρομή υπάρχει ήδη</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Δεν βρέθηκαν μονάδες δίσκου</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Ο δίσκος είναι πλήρης</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Δεν επιτρέπεται η πρόσβαση</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου για ανάγνωση</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Δεν ήταν δυνατή η δημιουργία ή αντικατάσταση του αρχείου</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Δεν ήταν δυνατή η εγγραφή στο αρχείο</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Η μονάδα δίσκου δεν είναι έτοιμη</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Άγνωστος κωδικός σφάλματος</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Μια διαδρομή στους επιλεγμένους φακέλους είναι μεγαλύτερη από %L1 χαρακτήρες.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Οι επιλεγμένοι φάκελοι περιέχουν περισσότερα από %L1 αρχεία και φακέλους.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Τα ονόματα στους επιλεγμένους φακέλους ξεπερνούν συνολικά τους %L1 χαρακτήρες.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Τροποποιήθηκε</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Το όνομα δεν μπορεί να περιέχει τους χαρακτήρες %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Επάνω</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Μετάβαση στον γονικό φάκελο (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Ανανέωση (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Διαγραφή επιλεγμένων αντικειμένων (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Αποστολή επιλεγμένων αντικειμένων (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Αποτυχία λήψης της λίστας μονάδων δίσκου: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Αποτυχία λήψης της λίστας αρχείων: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Αποτυχία δημιουργίας καταλόγου: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Αποτυχία μετονομασίας στοιχείου: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>Επιλεγμένα αντικείμενα: %1</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Αποστολή	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Διαγραφή	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>Δημιουργία &amp;φακέλου</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Το όνομα του φακέλου δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Το όνομα περιέχει μη έγκυρους χαρακτήρες.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τα επιλεγμένα στοιχεία;</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Διαγραφή αρχείων</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Τρέχουσα εργασία:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Δημιουργία λίστας αρχείων για διαγραφή...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Διαγραφή:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Ακύρωση της διαγραφής αρχείων.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Διαγραφή στοιχείων.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την ανάκτηση της λίστας αρχείων: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>Αποτυχία διαγραφής του «%1»: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Παράλειψη όλων</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ματαίωση</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Τρέχουσα εργασία:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Δημιουργία λίστας αρχείων για αντιγραφή...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Από:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Προς:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Ταχύτητα:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Σύνολο:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Στοιχείο:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Ακύρωση της μεταφοράς αρχείων.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Αντιγραφή στοιχείων.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Παράλειψη όλων</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Αντικατάσταση όλων</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ματαίωση</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Παρουσιάστηκε σφάλμα κατά τη δημιουργία της ουράς αρχείων για αντιγραφή</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>Αποτυχία δημιουργίας του καταλόγου «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>Αποτυχία δημιουργίας του αρχείου «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>Αποτυχία ανοίγματος του αρχείου «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>Αποτυχία εγγραφής του αρχείου «%1»: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο για το «%1»</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>Αποτυχία ανάγνωσης του αρχείου «%1»: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Άγνωστος τύπος σφάλματος κατά την αντιγραφή αρχείων</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Τοπικός υπολογιστής</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Απομακρυσμένος υπολογιστής</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Σφάλμα συνεδρίας: %1</translation>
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
            <numerusform>%n ημέρα</numerusform>
            <numerusform>%n ημέρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ανοιχτό</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Τα δεδομένα του δρομολογητή είναι κατεστραμμένα. Επεξεργαστείτε τον δρομολογητή και εισαγάγετέ τα ξανά.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Ο κεντρικός υπολογιστής είναι προσβάσιμος μέσω δρομολογητή, αλλά δεν έχει οριστεί δρομολογητής. Προσθέστε έναν δρομολογητή ή εισαγάγετε τη διεύθυνση του κεντρικού υπολογιστή αντί για το αναγνωριστικό του.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Αποτυχία ανάγνωσης του δρομολογητή.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Ο δρομολογητής είναι απενεργοποιημένος. Ενεργοποιήστε τον στις ρυθμίσεις του δρομολογητή για να συνδεθείτε σε αυτόν τον κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Ο κεντρικός υπολογιστής έχει λανθασμένη διεύθυνση.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>Σε σύνδεση</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Αναγνωριστικό κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Όνομα υπολογιστή</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Χώρος</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Λειτουργικό σύστημα</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Αρχιτεκτονική</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Τελευταία σύνδεση</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Τελευταία τροποποίηση</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>Τηλεμετρία</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Ο κεντρικός υπολογιστής δεν έχει αναφέρει ακόμη τηλεμετρία.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της τηλεμετρίας του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Η τηλεμετρία του κεντρικού υπολογιστή είναι σε νεότερη μορφή. Ενημερώστε τον πελάτη για να την προβάλετε.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Το όνομα είναι πολύ μεγάλο. Το μέγιστο μήκος ονόματος είναι %n χαρακτήρας.</numerusform>
            <numerusform>Το όνομα είναι πολύ μεγάλο. Το μέγιστο μήκος ονόματος είναι %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Το σχόλιο είναι πολύ μεγάλο. Το μέγιστο μήκος σχολίου είναι %n χαρακτήρας.</numerusform>
            <numerusform>Το σχόλιο είναι πολύ μεγάλο. Το μέγιστο μήκος σχολίου είναι %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Εισαγάγατε μη έγκυρη διεύθυνση κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό και μπορεί να περιέχει μόνο γράμματα, αριθμούς και τους χαρακτήρες «_», «-», «.».</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Εισαγάγετε και το όνομα χρήστη και τον κωδικό πρόσβασης ή αφήστε και τα δύο κενά.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Γονική ομάδα:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Επεξεργασία ομάδας</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Αποτυχία ανάγνωσης της ομάδας.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Αποτυχία ανάγνωσης της λίστας ομάδων.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Τοπικά</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Υπάρχει ήδη ομάδα με αυτό το όνομα στην επιλεγμένη γονική ομάδα.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Δεν είναι δυνατή η προσθήκη της ομάδας</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Δεν είναι δυνατή η τροποποίηση της ομάδας</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Αποτυχία ανάγνωσης δεδομένων. Η λίστα μπορεί να μην είναι ενημερωμένη.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Κεντρικός υπολογιστής</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Διεύθυνση / Αναγνωριστικό:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Όνομα κεντρικού υπολογιστή, διεύθυνση IP ή αναγνωριστικό</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Προφίλ:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Χρήση αποθηκευμένων διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Διαπιστευτήρια:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Προσθήκη κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Επεξεργασία κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Αποτυχία ανάγνωσης της λίστας διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Αποτυχία ανάγνωσης της λίστας προφίλ.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Αποτυχία ανάγνωσης δεδομένων από την τοπική βάση δεδομένων.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Υπάρχει ήδη κεντρικός υπολογιστής με αυτό το όνομα στην επιλεγμένη ομάδα.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Δεν είναι δυνατή η προσθήκη του κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Δεν είναι δυνατή η τροποποίηση του κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Αποτυχία ανάγνωσης της λίστας ομάδων.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Τοπικά</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Αποτυχία ανάκτησης πληροφοριών κεντρικού υπολογιστή από την τοπική βάση δεδομένων.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Τα δεδομένα του κεντρικού υπολογιστή είναι κατεστραμμένα. Εισαγάγετέ τα ξανά.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Διεύθυνση / Αναγνωριστικό</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργήθηκε</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Τροποποιήθηκε</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Τελευταία σύνδεση</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Σε σύνδεση</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Παραλείφθηκε</translation>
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
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Τύπος συνεδρίας</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Γρήγορη σύνδεση...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Διαπιστευτήρια...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Προφίλ...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Σύνδεσμος MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Αλλαγή βάσης δεδομένων...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Πάντα στην κορυφή</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Πεδίο αναζήτησης</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Μεγάλα εικονίδια</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Άνοιγμα συνεδριών σε καρτέλες</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Ηλεκτρονική βοήθεια...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Διαχείριση</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να κλείσετε την εφαρμογή;</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Κλείστε όλες τις συνεδρίες για να αλλάξετε τη βάση δεδομένων.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Κλείστε όλα τα παράθυρα διαλόγου για να αλλάξετε τη βάση δεδομένων.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Κλείστε όλες τις συνεδρίες για να κλειδώσετε την εφαρμογή.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Κλείστε όλα τα παράθυρα διαλόγου για να κλειδώσετε την εφαρμογή.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Οι ρυθμίσεις έχουν μη αποθηκευμένες αλλαγές. Κλείδωμα της εφαρμογής χωρίς αποθήκευση;</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Οι ρυθμίσεις έχουν μη αποθηκευμένες αλλαγές. Αλλαγή της βάσης δεδομένων χωρίς αποθήκευση;</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Οι ρυθμίσεις έχουν μη αποθηκευμένες αλλαγές. Κλείσιμο της εφαρμογής χωρίς αποθήκευση;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Προφίλ</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>Ο σύνδεσμος MCP χρησιμοποιείται ήδη από άλλο παράθυρο της εφαρμογής.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>Δεν είναι δυνατή η ενεργοποίηση του συνδέσμου MCP.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Άγνωστη εφαρμογή</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>Σύνδεσμος MCP. Συνδεδεμένο: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - Η ΤΝ είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Διαπιστευτήρια</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα προγράμματος περιήγησης. Η ηλεκτρονική βοήθεια βρίσκεται στη διεύθυνση:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Διαγραφή ομάδας</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Επεξεργασία ομάδας</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Αλλαγή κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Εκκαθάριση συμβάντων</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Προσθήκη κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Διαγραφή κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Επεξεργασία κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Αντιγραφή κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Πληροφορίες συστήματος</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Τερματικό</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Προσθήκη χώρου</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Επεξεργασία χώρου</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Διαγραφή χώρου</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Προσθήκη χρήστη</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Επεξεργασία χρήστη</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Τηλεμετρία</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Έγκριση</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Αποθήκευση...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Επαναφορά από αντίγραφο ασφαλείας...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Αυτόματη ανανέωση κατάστασης</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Διαγραφή κεντρικών υπολογιστών</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Αντίγραφο ασφαλείας Fyrel (*.fyrel-backup);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Η εξαγωγή ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Ο δρομολογητής εξήχθη</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Κεντρικοί υπολογιστές δρομολογητή που εξήχθησαν: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Τοπικές ομάδες που εξήχθησαν: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Τοπικοί κεντρικοί υπολογιστές που εξήχθησαν: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Διαπιστευτήρια που εξήχθησαν: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Προφίλ που εξήχθησαν: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Η εισαγωγή ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Ο δρομολογητής εισήχθη</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>Κεντρικοί υπολογιστές δρομολογητή που εισήχθησαν: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>Τοπικές ομάδες που εισήχθησαν: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>Τοπικοί κεντρικοί υπολογιστές που εισήχθησαν: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>Διαπιστευτήρια που εισήχθησαν: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>Προφίλ που εισήχθησαν: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Ορισμένες εγγραφές της βάσης δεδομένων είναι κατεστραμμένες. Διορθώστε τις ή διαγράψτε τις και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Αποτυχία δημιουργίας του αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Το αρχείο δεν είναι έγκυρο αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Μη υποστηριζόμενη έκδοση μορφής αρχείου.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Δεν είναι δυνατή η αποκρυπτογράφηση του αρχείου με τον καθορισμένο κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Το αντίγραφο ασφαλείας δεν περιέχει δεδομένα, επομένως δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Αποτυχία επαναφοράς από το αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Όλα όσα είναι αποθηκευμένα τώρα θα διαγραφούν και θα αντικατασταθούν με το περιεχόμενο του αντιγράφου ασφαλείας. Θα αντικατασταθούν επίσης τα συγχρονισμένα δεδομένα στον δρομολογητή και στις άλλες συσκευές του λογαριασμού που είναι αποθηκευμένος στο αντίγραφο ασφαλείας. Συνέχεια;</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Όλα όσα είναι αποθηκευμένα τώρα θα διαγραφούν και θα αντικατασταθούν με το περιεχόμενο του αντιγράφου ασφαλείας. Συνέχεια;</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Η βάση δεδομένων δεν είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Επαναφορά από αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Το αντίγραφο ασφαλείας δημιουργήθηκε σε άλλη εγκατάσταση. Εισαγάγετε τον κύριο κωδικό πρόσβασης που χρησιμοποιήθηκε εκεί.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Τα δεδομένα του κεντρικού υπολογιστή είναι κατεστραμμένα. Επεξεργαστείτε τον κεντρικό υπολογιστή και εισαγάγετέ τα ξανά.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Αποτυχία ανάκτησης πληροφοριών κεντρικού υπολογιστή από την τοπική βάση δεδομένων.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(αντίγραφο)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Αποτυχία προσθήκης του κεντρικού υπολογιστή στην τοπική βάση δεδομένων.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τον κεντρικό υπολογιστή «%1»;</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>Είστε βέβαιοι ότι θέλετε να διαγράψετε %Ln κεντρικό υπολογιστή;</numerusform>
            <numerusform>Είστε βέβαιοι ότι θέλετε να διαγράψετε %Ln κεντρικούς υπολογιστές;</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Δεν είναι δυνατή η κατάργηση του κεντρικού υπολογιστή</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Αποτυχία διαγραφής %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
            <numerusform>Αποτυχία διαγραφής %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τον χώρο «%1»;</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Αποτυχία διαγραφής του χώρου.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε την ομάδα «%1»; Οι κεντρικοί υπολογιστές που ανήκουν σε αυτήν την ομάδα ή στις υποομάδες της θα μετακινηθούν στη ρίζα του χώρου.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Αποτυχία διαγραφής της ομάδας.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>Ο τύπος συνεδρίας «%1» δεν είναι διαθέσιμος για τη Γρήγορη υποστήριξη.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Ακύρωση...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Έλεγχος του αντιγράφου ασφαλείας: %1 από %2 εγγραφές</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Ανάγνωση του βιβλίου διευθύνσεων...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Ανάγνωση του βιβλίου διευθύνσεων: %1 από %2 εγγραφές</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Ανάγνωση του αρχείου...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Εγγραφή του βιβλίου διευθύνσεων...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Εγγραφή του αρχείου...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>Διαγράφηκαν %1 από %2 κεντρικούς υπολογιστές...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Η διαγραφή ακυρώθηκε.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln από τους επιλεγμένους κεντρικούς υπολογιστές διαγράφηκε.</numerusform>
            <numerusform>%Ln από τους επιλεγμένους κεντρικούς υπολογιστές διαγράφηκαν.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ματαίωση</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Αποθήκευση όλων</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ναι σε όλα</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Όχι σε όλα</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Αποτυχία σύνδεσης με τον διακομιστή αναμετάδοσης</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Αναγνωριστικό κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Διεύθυνση κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>Διεύθυνση πελάτη</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Μεταφέρθηκαν</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Χρόνος αδράνειας</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Διεργασία αδράνειας συστήματος</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Άγνωστη διεργασία</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Λειτουργίες επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Ενεργοποίηση προχείρου</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Εμφάνιση σχήματος απομακρυσμένου δρομέα</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Εμφάνιση θέσης απομακρυσμένου δρομέα</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Απενεργοποίηση εφέ επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Απενεργοποίηση ταπετσαρίας επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Κλείδωμα υπολογιστή κατά την αποσύνδεση</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Αποκλεισμός απομακρυσμένης εισόδου</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Αποστολή συνδυασμών πλήκτρων</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Οθόνη επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Προτιμώμενη ανάλυση:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Κλιμάκωση εικόνας στο μέγεθος του παραθύρου στην πλευρά του κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Εγγραφή επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Αυτόματη έναρξη εγγραφής των συνεδριών κατά τη σύνδεση</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Διαδρομή εγγραφής:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>Συνδέσεις UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Να επιτρέπονται απευθείας συνδέσεις</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>Να επιτρέπεται το UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>Να επιτρέπεται το πρωτόκολλο PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>Να επιτρέπεται το πρωτόκολλο NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>Να επιτρέπεται το πρωτόκολλο UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Προσθήκη προφίλ...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Μετονομασία προφίλ...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Διαγραφή προφίλ</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Το όνομα είναι πολύ μεγάλο. Το μέγιστο μήκος ονόματος είναι %n χαρακτήρας.</numerusform>
            <numerusform>Το όνομα είναι πολύ μεγάλο. Το μέγιστο μήκος ονόματος είναι %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Υπάρχει ήδη προφίλ με αυτό το όνομα.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματη</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Προσθήκη προφίλ</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Δεν είναι δυνατή η προσθήκη του προφίλ.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Αποτυχία ανάγνωσης του προφίλ.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Μετονομασία προφίλ</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Δεν είναι δυνατή η μετονομασία του προφίλ.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε το προφίλ «%1»;</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Δεν είναι δυνατή η διαγραφή του προφίλ.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Επιλογή διαδρομής</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Αποτυχία ανάγνωσης της λίστας προφίλ.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του προφίλ.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Το προφίλ είναι κατεστραμμένο. Διορθώστε το ή διαγράψτε το.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Ακύρωση...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Ολοκλήρωση πριν από τον τερματισμό της εφαρμογής...</translation>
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
        <translation>Γρήγορη σύνδεση</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Όνομα κεντρικού υπολογιστή, διεύθυνση IP ή αναγνωριστικό</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Εισαγάγατε μη έγκυρη διεύθυνση κεντρικού υπολογιστή.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Ώρα σύνδεσης</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Μέγεθος δεξαμενής</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Όνομα υπολογιστή</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Αρχιτεκτονική</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Λειτουργικό σύστημα</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>Ο δρομολογητής %1 δεν εκτέλεσε έλεγχο ταυτότητας δύο παραγόντων. Η σύνδεση δεν είναι δυνατή.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Συνδεθήκατε ως άλλος χρήστης. Ο συγχρονισμός δεδομένων απενεργοποιήθηκε.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>Διεύθυνση ή όνομα υπολογιστή του πελάτη</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Πελάτης</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>Αναγνωριστικό, όνομα υπολογιστή ή διεύθυνση του κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Κεντρικός υπολογιστής</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Επαναφορά φίλτρου</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Στοιχεία ανά σελίδα:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Όλοι οι τύποι συνεδρίας</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n καταχώριση</numerusform>
            <numerusform>%n καταχωρίσεις</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Αρχεία JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου για εγγραφή.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Στοιχεία ανά σελίδα:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n πελάτης</numerusform>
            <numerusform>%n πελάτες</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε τον πελάτη «%1»;</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε %n πελάτη;</numerusform>
            <numerusform>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε %n πελάτες;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Αποτυχία αποσύνδεσης %n από τους επιλεγμένους πελάτες.</numerusform>
            <numerusform>Αποτυχία αποσύνδεσης %n από τους επιλεγμένους πελάτες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Αρχεία JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου για εγγραφή.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Το ιστορικό συμβάντων εκκαθαρίστηκε.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Ο συγχρονισμός δεδομένων θα επαναφερθεί μετά τη σύνδεση με τον δρομολογητή %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>Σύνδεση με τον δρομολογητή %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Πάρα πολλές αποτυχημένες προσπάθειες. Ο δρομολογητής %1 θα δέχεται ξανά κωδικούς σε περίπου %2 λεπτά.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Ο κωδικός δεν έγινε δεκτός από τον δρομολογητή %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>Ο δρομολογητής %1 αναμένει κωδικό δύο παραγόντων.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>Η σύνδεση με τον δρομολογητή %1 δημιουργήθηκε.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>Η έκδοση του δρομολογητή %1 είναι νεότερη από την έκδοση του πελάτη (%2 &gt; %3). Ενημερώστε τον πελάτη.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Σφάλμα δικτύου: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>Αποσυνδεθήκατε από τον δρομολογητή %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Ο συγχρονισμός δεδομένων είναι ενεργοποιημένος.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του κλειδιού συγχρονισμού με τον κωδικό πρόσβασης του λογαριασμού. Συνδεθείτε με τον τρέχοντα κωδικό πρόσβασης σε μια συσκευή που είναι ήδη συγχρονισμένη.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Σφάλμα συγχρονισμού: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Ο δρομολογητής επέστρεψε μη έγκυρη απάντηση στον συγχρονισμό.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Ο συγχρονισμός σταμάτησε λόγω σφάλματος σε αυτήν τη συσκευή.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του χρήστη του δρομολογητή %1. Ο συγχρονισμός δεδομένων δεν λειτουργεί σε αυτήν τη σύνδεση.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Ο δρομολογητής απέρριψε την αίτηση.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Άγνωστο εσωτερικό σφάλμα.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Μη έγκυρο αναγνωριστικό καταχώρισης.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Μεταβιβάστηκαν μη έγκυρα δεδομένα.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Υπάρχει ήδη εγγραφή με το καθορισμένο όνομα.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Η εγγραφή δεν βρέθηκε. Η λίστα μπορεί να μην είναι ενημερωμένη.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Τα δεδομένα στον δρομολογητή άλλαξαν. Ανανεώστε τη λίστα και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Η σύνδεση με τον δρομολογητή χάθηκε.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Ο κεντρικός υπολογιστής με το καθορισμένο αναγνωριστικό δεν είναι σε σύνδεση.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Δεν υπάρχουν διαθέσιμοι αναμεταδότες ή η δεξαμενή κλειδιών είναι κενή.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Πάρα πολλές αιτήσεις σύνδεσης. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Συμπληρώθηκε το όριο του αριθμού εγγραφών.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Άγνωστος τύπος σφάλματος.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Γονική ομάδα:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Επεξεργασία ομάδας</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Αποτυχία λήψης της λίστας ομάδων.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Το όνομα της ομάδας δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Άγνωστο εσωτερικό σφάλμα.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Στοιχεία ανά σελίδα:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n κεντρικός υπολογιστής</numerusform>
            <numerusform>%n κεντρικοί υπολογιστές</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Ιδιότητες κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Εμφανιζόμενο όνομα:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Χώρος:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Προφίλ:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Χρήση αποθηκευμένων διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Διαπιστευτήρια:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Αποτυχία ανάγνωσης της λίστας προφίλ.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Αποτυχία ανάγνωσης της λίστας διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Αποτυχία ανάγνωσης των διαπιστευτηρίων του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Τα διαπιστευτήρια του κεντρικού υπολογιστή είναι κατεστραμμένα. Εισαγάγετέ τα ξανά.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Αποτυχία λήψης της λίστας χώρων.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Δεν έχει εκχωρηθεί</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Αποτυχία λήψης της λίστας ομάδων.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Εισαγάγετε και το όνομα χρήστη και τον κωδικό πρόσβασης ή αφήστε και τα δύο κενά.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Αποτυχία αποθήκευσης των διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Αποτυχία αποθήκευσης του προφίλ.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>Αναγνωριστικό κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Λειτουργικό σύστημα</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Αρχιτεκτονική</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Επαναφορά φίλτρου</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Στοιχεία ανά σελίδα:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Όλοι οι χώροι</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Εκτός χώρου</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n κεντρικός υπολογιστής</numerusform>
            <numerusform>%n κεντρικοί υπολογιστές</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε τον κεντρικό υπολογιστή «%1»;</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε %n κεντρικό υπολογιστή;</numerusform>
            <numerusform>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε %n κεντρικούς υπολογιστές;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Αποτυχία αποσύνδεσης %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
            <numerusform>Αποτυχία αποσύνδεσης %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>Θα διαγραφεί %n κεντρικός υπολογιστής.</numerusform>
            <numerusform>Θα διαγραφούν %n κεντρικοί υπολογιστές.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Η διαγραφή ενός κεντρικού υπολογιστή θα διαγράψει όλες τις ρυθμίσεις του για σύνδεση με τον δρομολογητή και η εφαρμογή θα απεγκατασταθεί από τον κεντρικό υπολογιστή. Αυτή η ενέργεια είναι μη αναστρέψιμη. Είστε βέβαιοι ότι θέλετε να συνεχίσετε;</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Αποτυχία κατάργησης %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
            <numerusform>Αποτυχία κατάργησης %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Αποτυχία ελέγχου για ενημερώσεις σε %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
            <numerusform>Αποτυχία ελέγχου για ενημερώσεις σε %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Αρχεία JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου για εγγραφή.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Ο δρομολογητής έστειλε %1 γραμμές για σελίδα %2· εμφανίζονται μόνο οι πρώτες %2.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε τον ομότιμο «%1»;</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε τον αναμεταδότη «%1»;</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε %n αναμεταδότη;</numerusform>
            <numerusform>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε %n αναμεταδότες;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Αποτυχία αποσύνδεσης %n από τους επιλεγμένους αναμεταδότες.</numerusform>
            <numerusform>Αποτυχία αποσύνδεσης %n από τους επιλεγμένους αναμεταδότες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Αρχεία JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου για εγγραφή.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Ο δρομολογητής δέχτηκε τον νέο κωδικό πρόσβασης, αλλά η εγγραφή δεν ενημερώθηκε.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Ο δρομολογητής δεν επιβεβαίωσε την αλλαγή. Ο αποθηκευμένος κωδικός πρόσβασης δεν άλλαξε· αν ο δρομολογητής τον εφάρμοσε, συνδεθείτε με τον νέο.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Ο δρομολογητής αναμένει κωδικό δύο παραγόντων.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Εισαγωγή κωδικού</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Ημερομηνία και ώρα</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Ο έλεγχος ταυτότητας δύο παραγόντων αποκλείστηκε μετά από πάρα πολλές αποτυχημένες προσπάθειες.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Πρέπει να ρυθμιστεί έλεγχος ταυτότητας δύο παραγόντων για αυτόν τον δρομολογητή.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Ρύθμιση</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Στοιχεία ανά σελίδα:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Η έγκριση ενός κεντρικού υπολογιστή θα του δώσει μόνιμη πρόσβαση στον δρομολογητή. Είστε βέβαιοι ότι θέλετε να εγκρίνετε τον κεντρικό υπολογιστή «%1»;</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Η έγκριση κεντρικών υπολογιστών θα τους δώσει μόνιμη πρόσβαση στον δρομολογητή. Είστε βέβαιοι ότι θέλετε να εγκρίνετε %n κεντρικό υπολογιστή;</numerusform>
            <numerusform>Η έγκριση κεντρικών υπολογιστών θα τους δώσει μόνιμη πρόσβαση στον δρομολογητή. Είστε βέβαιοι ότι θέλετε να εγκρίνετε %n κεντρικούς υπολογιστές;</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Αποτυχία έγκρισης του κεντρικού υπολογιστή.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Αποτυχία έγκρισης %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
            <numerusform>Αποτυχία έγκρισης %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Ιδιότητες χρήστη</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Κωδικός πρόσβασης (ξανά):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Επίπεδο πρόσβασης:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Απενεργοποίηση λογαριασμού χρήστη</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>Επαναφορά ελέγχου ταυτότητας δύο παραγόντων</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Συνεδρίες</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Τελευταία δραστηριότητα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Αποσύνδεση όλων</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Υπεύθυνος</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Αποτυχία λήψης της λίστας χρηστών.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Ο χρήστης διαγράφηκε από άλλη κονσόλα.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Κάντε διπλό κλικ για αλλαγή</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Ο δρομολογητής διατηρεί την αποθηκευμένη διεύθυνση email: μια διεύθυνση μπορεί να αλλάξει, αλλά όχι να καταργηθεί.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>Η διεύθυνση email δεν είναι έγκυρη.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό και μπορεί να περιέχει μόνο γράμματα, αριθμούς και τους χαρακτήρες _, -, ., @. Δεν μπορεί να αποτελείται μόνο από ψηφία.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που εισαγάγατε δεν ταιριάζουν.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός πρόσβασης δεν μπορεί να είναι μεγαλύτερος από %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός πρόσβασης δεν μπορεί να είναι μεγαλύτερος από %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός πρόσβασης δεν μπορεί να είναι μικρότερος από %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός πρόσβασης δεν μπορεί να είναι μικρότερος από %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Ο κωδικός πρόσβασης που εισαγάγατε δεν πληροί τις απαιτήσεις ασφαλείας!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός πρόσβασης πρέπει να περιέχει πεζά και κεφαλαία γράμματα και αριθμούς και δεν πρέπει να είναι μικρότερος από %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός πρόσβασης πρέπει να περιέχει πεζά και κεφαλαία γράμματα και αριθμούς και δεν πρέπει να είναι μικρότερος από %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Θέλετε να εισαγάγετε διαφορετικό κωδικό πρόσβασης;</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Άγνωστο εσωτερικό σφάλμα κατά τη δημιουργία ή την τροποποίηση χρήστη.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Το όνομα χρήστη που εισαγάγατε υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>Η επαναφορά του ελέγχου ταυτότητας δύο παραγόντων θα σας αποσυνδέσει από όλες τις συνεδρίες και θα σας υποχρεώσει να εγγραφείτε ξανά στην επόμενη σύνδεση. Συνέχεια;</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>Η επαναφορά του ελέγχου ταυτότητας δύο παραγόντων θα αποσυνδέσει αυτόν τον χρήστη από όλες τις συνεδρίες και θα τον υποχρεώσει να εγγραφεί ξανά στην επόμενη σύνδεση. Συνέχεια;</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Το διακριτικό της τρέχουσας συνεδρίας σας.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Αυτό είναι το διακριτικό της τρέχουσας συνεδρίας σας. Η ανάκλησή του θα σας αποσυνδέσει. Συνέχεια;</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε αυτόν τον χρήστη από αυτήν τη συνεδρία;</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αποσυνδέσετε αυτόν τον χρήστη από όλες τις συνεδρίες;</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Στοιχεία ανά σελίδα:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Αποτυχία λήψης της λίστας χρηστών.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n χρήστης</numerusform>
            <numerusform>%n χρήστες</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Δεν μπορείτε να διαγράψετε έναν ενσωματωμένο χρήστη.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τον χρήστη «%1»;</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Αποτυχία λήψης της λίστας χώρων.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Ο χώρος διαγράφηκε από άλλη κονσόλα.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Αποτυχία λήψης της λίστας χρηστών.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Το όνομα του χώρου δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Υπάρχει ήδη χώρος με το καθορισμένο όνομα.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Ο χώρος άλλαξε από άλλη κονσόλα. Οι λίστες ανανεώνονται - ελέγξτε τις αλλαγές και αποθηκεύστε ξανά.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να καταργήσετε τον κεντρικό υπολογιστή από τον χώρο;</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Ιδιότητες χώρου</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Πρόσβαση</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Διαθέσιμοι χρήστες</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Παραχώρηση πρόσβασης στον επιλεγμένο χρήστη</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Ανάκληση πρόσβασης από τον επιλεγμένο χρήστη</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Χρήστες με πρόσβαση</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Κεντρικοί υπολογιστές</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Μη εκχωρημένοι κεντρικοί υπολογιστές</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Μετακίνηση του επιλεγμένου κεντρικού υπολογιστή στον χώρο</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Κατάργηση του επιλεγμένου κεντρικού υπολογιστή από τον χώρο</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Κεντρικοί υπολογιστές στον χώρο</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Το σενάριο εκτελείται...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Το σενάριο ολοκληρώθηκε.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Διεύθυνση / Αναγνωριστικό</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Δρομολογητής</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln αποτέλεσμα</numerusform>
            <numerusform>%Ln αποτελέσματα</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Αναζήτηση…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>περισσότερα από %L1 αποτελέσματα</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Οθόνη %1 (κύρια)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Οθόνη %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Ολόκληρη η επιφάνεια εργασίας</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Εκκρεμεί συνέχιση</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Εκκρεμεί παύση</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Εκτελείται</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Εκκρεμεί εκκίνηση</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Εκκρεμεί διακοπή</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Αυτόματη</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Μη αυτόματη</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένη</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Εκκίνηση</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Σύστημα</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Πληροφορίες συστήματος</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Τερματικό</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>Οι ρυθμίσεις έχουν μη αποθηκευμένες αλλαγές. Εγκατάσταση της ενημέρωσης χωρίς αποθήκευση;</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Γλώσσα:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Θέμα:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Εμφανιζόμενο όνομα κατά τη σύνδεση:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Εισαγάγετε ένα όνομα ή αφήστε το πεδίο κενό</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Ερώτηση επιβεβαίωσης κατά το κλείσιμο της εφαρμογής</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Δρομολογητής</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Τα δεδομένα του δρομολογητή είναι κατεστραμμένα. Εισαγάγετέ τα ξανά.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Όνομα κεντρικού υπολογιστή ή διεύθυνση IP</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Επίπεδο πρόσβασης:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργοποιημένο</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Συγχρονισμός δεδομένων</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Επαναφορά συγχρονισμού...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Διακομιστής μεσολάβησης</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφα ασφαλείας</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Δημιουργία αντιγράφων ασφαλείας κατά την εκκίνηση της εφαρμογής</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Κατάλογος:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Διατήρηση αντιγράφων ασφαλείας για:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Κλείδωμα μετά από αδράνεια:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Αυτόματο ξεκλείδωμα κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Αλλαγή κύριου κωδικού πρόσβασης...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Αποθήκευση ρυθμίσεων</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>Σύνδεσμος MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>Να επιτρέπεται η χρήση του MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Προσθέστε αυτήν την εντολή στους διακομιστές MCP της εφαρμογής ΤΝ:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>Επιτρεπόμενοι τύποι συνεδρίας</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Αυτόματη επιβεβαίωση ενεργειών</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Να επιτρέπεται η σύνδεση με αποθηκευμένα διαπιστευτήρια</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Έλεγχος για ενημερώσεις κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Κανάλι ενημερώσεων:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Διακομιστής ενημερώσεων:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Δημόσιο κλειδί:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Αλλαγή διακομιστή ενημερώσεων...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Οι ρυθμίσεις έχουν μη αποθηκευμένες αλλαγές. Κλείσιμο της καρτέλας χωρίς αποθήκευση;</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 εβδομάδα</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 εβδομάδες</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 μήνας</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 μήνες</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 έτος</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Υπεύθυνος</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Χωρίς κλείδωμα</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 λεπτό</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 λεπτά</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 λεπτά</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 λεπτά</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ώρα</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Χωρίς διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Επιλογή διαδρομής</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Αποτυχία αποθήκευσης των ρυθμίσεων.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Η νέα γλώσσα θα εφαρμοστεί μετά την επανεκκίνηση της εφαρμογής.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Αποτυχία ανάγνωσης του δρομολογητή.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Εισαγάγατε μη έγκυρη διεύθυνση δρομολογητή.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό και μπορεί να περιέχει μόνο γράμματα, αριθμούς και τους χαρακτήρες _, -, .</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Αποτυχία αποθήκευσης του δρομολογητή.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Τα συγχρονισμένα δεδομένα αυτής της συσκευής θα σταλούν στον χώρο αποθήκευσης του λογαριασμού «%1». Συνέχεια;</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Τα συγχρονισμένα δεδομένα στον δρομολογητή και στις άλλες συσκευές του λογαριασμού θα αντικατασταθούν με τα δεδομένα αυτής της συσκευής. Επαναφορά του συγχρονισμού;</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Αποτυχία επαναφοράς του συγχρονισμού.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Αυτόματο ξεκλείδωμα</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Εισαγάγετε τον κύριο κωδικό πρόσβασης για αυτόματο ξεκλείδωμα της εφαρμογής κατά την εκκίνηση.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Μη έγκυρος κύριος κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Δεν είναι δυνατό το ξεκλείδωμα της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Δεν είναι δυνατή η ενεργοποίηση του αυτόματου ξεκλειδώματος.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Αλλαγή κύριου κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Εισαγάγετε τον τρέχοντα κωδικό πρόσβασης και επιλέξτε έναν νέο.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Μη έγκυρος τρέχων κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Ορισμένες εγγραφές της βάσης δεδομένων είναι κατεστραμμένες. Διορθώστε τις ή διαγράψτε τις και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Δεν είναι δυνατή η αλλαγή του κωδικού πρόσβασης.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Οι ρυθμίσεις θα εφαρμοστούν μετά την επανεκκίνηση της εφαρμογής.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Σταθερό</translation>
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
        <translation>Δεν είναι δυνατή η ανάγνωση των ρυθμίσεων διακομιστή μεσολάβησης.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Εισαγάγατε μη έγκυρη διεύθυνση διακομιστή μεσολάβησης.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Τοπικά</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Αποτυχία ανάγνωσης δεδομένων. Η λίστα μπορεί να μην είναι ενημερωμένη.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός πρόσβασης δεν μπορεί να είναι μικρότερος από %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός πρόσβασης δεν μπορεί να είναι μικρότερος από %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός πρόσβασης δεν μπορεί να είναι μεγαλύτερος από %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός πρόσβασης δεν μπορεί να είναι μεγαλύτερος από %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Ο κωδικός πρόσβασης που εισαγάγατε δεν πληροί τις απαιτήσεις ασφαλείας!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Ο κωδικός πρόσβασης πρέπει να περιέχει πεζά και κεφαλαία γράμματα και αριθμούς και δεν πρέπει να είναι μικρότερος από %n χαρακτήρα.</numerusform>
            <numerusform>Ο κωδικός πρόσβασης πρέπει να περιέχει πεζά και κεφαλαία γράμματα και αριθμούς και δεν πρέπει να είναι μικρότερος από %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Θέλετε να εισαγάγετε διαφορετικό κωδικό πρόσβασης;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε την ομάδα «%1»;</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Δεν είναι δυνατή η κατάργηση της ομάδας</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Αλλαγή κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Αλλαγή κωδικού πρόσβασης. Αναμονή για επανασύνδεση της συνεδρίας...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Αποτυχία μετακίνησης της ομάδας.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Υπάρχει ήδη ομάδα με αυτό το όνομα στην επιλεγμένη γονική ομάδα.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Υπάρχει ήδη κεντρικός υπολογιστής με αυτό το όνομα στην επιλεγμένη ομάδα.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Αποτυχία μετακίνησης του κεντρικού υπολογιστή στην επιλεγμένη ομάδα.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n από τους επιλεγμένους κεντρικούς υπολογιστές δεν μετακινήθηκε, επειδή υπάρχουν ήδη κεντρικοί υπολογιστές με τα ίδια ονόματα στην επιλεγμένη ομάδα.</numerusform>
            <numerusform>%n από τους επιλεγμένους κεντρικούς υπολογιστές δεν μετακινήθηκαν, επειδή υπάρχουν ήδη κεντρικοί υπολογιστές με τα ίδια ονόματα στην επιλεγμένη ομάδα.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Αποτυχία μετακίνησης %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
            <numerusform>Αποτυχία μετακίνησης %n από τους επιλεγμένους κεντρικούς υπολογιστές.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Αποτυχία μετακίνησης των κεντρικών υπολογιστών στην επιλεγμένη ομάδα.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Ο δρομολογητής έστειλε %1 χώρους· εμφανίζονται μόνο οι πρώτοι %2.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Ο δρομολογητής έστειλε %1 ομάδες του χώρου «%2»· εμφανίζονται μόνο οι πρώτες %3.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Μετακίνηση κεντρικών υπολογιστών</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>Μετακινήθηκαν %1 από %2 κεντρικούς υπολογιστές...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Η μετακίνηση ακυρώθηκε.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln από τους επιλεγμένους κεντρικούς υπολογιστές μετακινήθηκε.</numerusform>
            <numerusform>%Ln από τους επιλεγμένους κεντρικούς υπολογιστές μετακινήθηκαν.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Οι χώροι του δρομολογητή περιέχουν συνολικά περισσότερες από %1 ομάδες· οι ομάδες %2 χώρων δεν εμφανίζονται πλήρως.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>Δρομολογητής</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>Αρχείο καταγραφής πρόσβασης</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>Πελάτες</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Εγκεκριμένοι κεντρικοί υπολογιστές</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Γρήγορη υποστήριξη</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Αναμεταδότες</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Μη εγκεκριμένοι κεντρικοί υπολογιστές</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Χρήστες</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Εκδότης</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Αναζήτηση στο Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Όνομα διεργασίας</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Πρωτόκολλο</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Τοπική διεύθυνση</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Τοπική θύρα</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Απομακρυσμένη διεύθυνση</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Απομακρυσμένη θύρα</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Προμηθευτής προγράμματος οδήγησης</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Αναγνωριστικό συσκευής</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Αναζήτηση στο Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Τύπος εκκίνησης</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Εκτελέσιμο αρχείο</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>Πρώτη</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Τελευταία</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Τύπος συμβάντων</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Αναγνωριστικό συμβάντος</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Προέλευση</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Διαδρομή αρχείου</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Αριθμός κλειδωμάτων</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Αναγνωριστικό</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Μνήμη</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Αναγνωριστικό συνεδρίας</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Προορισμός</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Μάσκα</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Πύλη</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Μετρική</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Τύπος εκκίνησης</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Εκτελέσιμο αρχείο</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Αντιγραφή γραμμής</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Αντιγραφή ονόματος</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Αντιγραφή τιμής</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Αποθήκευση (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Εκτύπωση (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Ανανέωση (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>Αρχείο HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Αρχείο HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Αποτυχία αποθήκευσης αρχείου: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Σύνοψη</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Υλικό</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Επεξεργαστής</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Συσκευές</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Μονάδες δίσκου</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Κάρτες γραφικών</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Οθόνες</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Εκτυπωτές</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Επιλογές παροχής ενέργειας</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Εφαρμογές</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Προγράμματα οδήγησης</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Υπηρεσίες</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Διεργασίες</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Άδειες χρήσης</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Προσαρμογείς δικτύου</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Διαδρομές δικτύου</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Συνδέσεις</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Κοινόχρηστοι πόροι δικτύου</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Ανοιχτά αρχεία</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Λειτουργικό σύστημα</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Μεταβλητές περιβάλλοντος</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Αρχεία καταγραφής συμβάντων</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Χρήστες</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Ομάδες χρηστών</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Ο κεντρικός υπολογιστής έστειλε μια λίστα με περισσότερες από %1 καταχωρίσεις· εμφανίζονται μόνο οι πρώτες %1.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Ο κεντρικός υπολογιστής έστειλε λίστες με περισσότερες από %1 καταχωρίσεις· από κάθε λίστα εμφανίζονται μόνο οι πρώτες %1.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Ο κεντρικός υπολογιστής έστειλε λίστες μεγαλύτερες από όσο κρατά αυτή η σελίδα· από κάθε λίστα εμφανίζονται μόνο οι πρώτες καταχωρίσεις.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Ο κεντρικός υπολογιστής έστειλε ένα κείμενο μεγαλύτερο από %1· εμφανίζεται μόνο η αρχή του.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Ο κεντρικός υπολογιστής έστειλε %1 κείμενα μεγαλύτερα από %2· από το καθένα εμφανίζεται μόνο η αρχή.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>Ιδιότητες επεξεργαστή</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Κρυφές μνήμες</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Σύνολο εντολών</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Λειτουργίες ασφαλείας</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Λειτουργίες διαχείρισης ενέργειας</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Λειτουργίες εικονικοποίησης</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Άλλες λειτουργίες</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Πακέτα</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Φυσικοί πυρήνες</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Λογικοί πυρήνες</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>Κρυφή μνήμη δεδομένων L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>Κρυφή μνήμη εντολών L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Κρυφή μνήμη L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Συσχετιστικότητα</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Πλήρως συσχετιστική</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 δρόμων</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Μέγεθος γραμμής</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Σύνολα</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Κοινή χρήση από</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 νήματα</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>Ιδιότητες DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Μητρική πλακέτα</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Πλαίσιο</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Επεξεργαστές</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Κρυφές μνήμες</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Υποδοχές θυρών</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Υποδοχές συστήματος</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Ενσωματωμένες συσκευές</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>Συμβολοσειρές OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Επιλογές διαμόρφωσης</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Συστοιχίες μνήμης</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Συσκευές μνήμης</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Σφάλματα μνήμης</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Διευθύνσεις συστοιχιών μνήμης</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Διευθύνσεις συσκευών μνήμης</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Αισθητήρες τάσης</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Συσκευές ψύξης</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Αισθητήρες θερμοκρασίας</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Αισθητήρες ρεύματος</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Εκκίνηση συστήματος</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Πρόσθετες πληροφορίες</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>Συσκευή TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>Πρόσθετες πληροφορίες επεξεργαστή</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Απογραφή υλικολογισμικού</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Διάφορα</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Πλακέτα %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Πλαίσιο %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>Επεξεργαστής %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>Κρυφή μνήμη L%1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Θύρα %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Υποδοχή %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Συσκευή %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Συστοιχία %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Εγγραφή %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Εύρος %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Αισθητήρας %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Καταχώριση %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Υλικολογισμικό %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Προμηθευτής</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Ημερομηνία κυκλοφορίας</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>Μέγεθος ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Αναθεώρηση</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Αναθεώρηση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Χαρακτηριστικά</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Προϊόν</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Ετικέτα παγίου</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Θέση στο πλαίσιο</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Πλακέτα υποδοχής</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Απαιτεί θυγατρική πλακέτα</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Αφαιρούμενο</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Αντικαταστάσιμο</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Αντικατάσταση εν λειτουργία</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Λειτουργίες</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Υπάρχει κλειδαριά</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>Αριθμός SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Κατάσταση εκκίνησης</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Κατάσταση τροφοδοτικού</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Θερμική κατάσταση</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Κατάσταση ασφαλείας</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Καλώδια τροφοδοσίας</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Εγκατεστημένο</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Οικογένεια</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Ονομασία υποδοχής</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Υποδοχή</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Τύπος υποδοχής</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Αναγνωριστικό</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Τάση</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Εξωτερικό ρολόι</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Μέγιστη ταχύτητα</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Τρέχουσα ταχύτητα</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Αριθμός πυρήνων</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Ενεργοποιημένοι πυρήνες</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>Αριθμός νημάτων</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Ενεργοποιημένα νήματα</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Κωδικός εξαρτήματος</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>Υποστήριξη 64 bit</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Πολλαπλοί πυρήνες</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Νήμα υλικού</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Προστασία εκτέλεσης</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Βελτιωμένη εικονικοποίηση</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Έλεγχος ισχύος/απόδοσης</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Εγκατεστημένο μέγεθος</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>Μέγιστο μέγεθος</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Κατάσταση λειτουργίας</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>Τύπος SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Υποστηριζόμενοι τύποι SRAM</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Τύπος διόρθωσης σφαλμάτων</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>Συσχετιστικότητα</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργοποιημένο</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Σε υποδοχή</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Τύπος θύρας</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Εσωτερικός προσδιοριστής</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Τύπος εσωτερικής υποδοχής</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Εξωτερικός προσδιοριστής</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Τύπος εξωτερικής υποδοχής</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Ονομασία</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Πλάτος διαύλου δεδομένων</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Τρέχουσα χρήση</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Μήκος</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Διεύθυνση διαύλου</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>Παροχή 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>Παροχή 3,3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Κοινόχρηστο</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>Σήμα PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Σύνδεση εν λειτουργία</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>Σήμα SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Διακλάδωση</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Παρουσία τύπου</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Συμβολοσειρά %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Επιλογή %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Χρήση</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Διόρθωση σφαλμάτων</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Μέγιστη χωρητικότητα</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Αριθμός συσκευών</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Τράπεζα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Λεπτομέρειες τύπου</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Μορφότυπος</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Τεχνολογία</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Διαμορφωμένη ταχύτητα</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Συνολικό πλάτος</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Πλάτος δεδομένων</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>Ελάχιστη τάση</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>Μέγιστη τάση</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Διαμορφωμένη τάση</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Έκδοση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Μέγεθος μη πτητικής μνήμης</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Μέγεθος πτητικής μνήμης</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Μέγεθος κρυφής μνήμης</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Λογικό μέγεθος</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Κοκκομετρία</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Σύνδρομο προμηθευτή</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Διεύθυνση συστοιχίας μνήμης</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Διεύθυνση συσκευής</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Συστοιχία</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Διεύθυνση έναρξης</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Διεύθυνση λήξης</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Πλάτος διαμερίσματος</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Θέση γραμμής στο διαμέρισμα</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Θέση διαπλοκής</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Βάθος διαπλεκόμενων δεδομένων</translation>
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
        <translation>Ονομαστική τιμή</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Μέγιστη τιμή</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Ελάχιστη τιμή</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Ανοχή</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Ακρίβεια</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Ομάδα μονάδων ψύξης</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Ονομαστική ταχύτητα</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Κατάσταση εκκίνησης</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Συμβολοσειρά</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Αναφερόμενος δείκτης</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Αναφερόμενη μετατόπιση</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Αναγνωριστικό προμηθευτή</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Έκδοση προδιαγραφής</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Διαμορφώσιμο από το υλικολογισμικό</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Διαμορφώσιμο από το λογισμικό</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>Διαμορφώσιμο από τον OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Επεξεργαστής</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Αρχιτεκτονική</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Μορφή έκδοσης</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Χαμηλότερη υποστηριζόμενη έκδοση</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Μορφή αναγνωριστικού</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Δυνατότητα ενημέρωσης</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Προστασία εγγραφής</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Στοιχείο %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>Συσχετισμένα στοιχεία</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>Έκδοση SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Δομές</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Μέγεθος δομών</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Εκκρεμεί συνέχιση</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Εκκρεμεί παύση</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Εκτελείται</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Εκκρεμεί εκκίνηση</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Εκκρεμεί διακοπή</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Αυτόματη</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Μη αυτόματη</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένη</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Εκκίνηση</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Σύστημα</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Αναθεώρηση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Τύπος διαύλου</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Τύπος μέσου</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Στερεάς κατάστασης</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Περιστρεφόμενος</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Ταχύτητα περιστροφής</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Μέγεθος κρυφής μνήμης</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Αφαιρούμενο</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Επιτυχής έλεγχος</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Αποτυχημένος έλεγχος</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Ο κεντρικός υπολογιστής έστειλε περισσότερα συμβάντα από τα %1 που ζητήθηκαν· εμφανίζονται μόνο τα πρώτα %1.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Κάτοχος</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Οργανισμός</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Κλειδί προϊόντος</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Αναγνωριστικό προϊόντος</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Έκδοση άδειας χρήσης</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Τύπος άδειας χρήσης</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Άγνωστο πεδίο</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Πλήρες όνομα</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Αρχικός κατάλογος</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένος</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Ο κωδικός πρόσβασης έληξε</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Ο κωδικός πρόσβασης δεν λήγει</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Τελευταία σύνδεση</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Ομάδες</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Όνομα οθόνης</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Όνομα κατασκευαστή</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Αναγνωριστικό οθόνης</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>Έκδοση EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Ημερομηνία κατασκευής</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Εβδομάδα %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Γάμμα</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Μέγεθος διαγωνίου</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Οριζόντια συχνότητα</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Κατακόρυφη συχνότητα</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Ρολόι εικονοστοιχείων</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>Μέγιστο ρολόι εικονοστοιχείων</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Τύπος σήματος εισόδου</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Υποστηριζόμενες λειτουργίες</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Υποστηριζόμενες λειτουργίες βίντεο</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Αναλογικό</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Ψηφιακό</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Όνομα προσαρμογέα</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Τύπος διασύνδεσης</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Ταχύτητα σύνδεσης</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>Ενεργοποιημένο DHCP</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Διακομιστής DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>Διακομιστής DHCP αρ. %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>Διεύθυνση αρ. %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Πύλη</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Πύλη αρ. %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Τοπική διαδρομή</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Τρέχουσες χρήσεις</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>Μέγιστες χρήσεις</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Χωρίς όριο</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Όνομα συσκευής</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Ημερομηνία κατασκευής</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Μοναδικό αναγνωριστικό</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Χωρητικότητα σχεδίασης</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Χωρητικότητα πλήρους φόρτισης</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Φθορά</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Τρέχουσα χωρητικότητα</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Τάση</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Φορτίζει</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Κρίσιμη</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Αποφορτίζεται</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Συνδεδεμένο στο ρεύμα</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Πηγή τροφοδοσίας</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Κατάσταση μπαταρίας</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Ποσοστό μπαταρίας</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Διάρκεια μπαταρίας με πλήρη φόρτιση</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Υπολειπόμενη διάρκεια μπαταρίας</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Μπαταρία αρ. %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>Μπαταρία DC</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>Ρεύμα AC</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Χωρίς μπαταρία</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Πρόγραμμα οδήγησης</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Κοινόχρηστο</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Όνομα κοινόχρηστου πόρου</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>Αριθμός εργασιών</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Άγνωστη διεργασία</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Διεργασία αδράνειας συστήματος</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Εκκρεμεί συνέχιση</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Εκκρεμεί παύση</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Εκτελείται</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Εκκρεμεί εκκίνηση</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Εκκρεμεί διακοπή</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Αυτόματη</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>Μη αυτόματη</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένη</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Εκκίνηση</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Σύστημα</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Χαρακτηριστικό</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Χειρότερη</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Όριο</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ακατέργαστη τιμή</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Δεδομένα υγείας</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Μη διαθέσιμο</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Άγνωστο χαρακτηριστικό</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>OK. Πάντα επιτυχές</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>OK. Η τιμή είναι κανονική</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Προειδοποίηση. Τιμή προ αστοχίας</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Προειδοποίηση. Η τιμή δεν είναι κανονική</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Η εφεδρική χωρητικότητα είναι κάτω από το όριο</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Η θερμοκρασία είναι εκτός του εύρους λειτουργίας</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Η αξιοπιστία έχει μειωθεί</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Το μέσο είναι σε λειτουργία μόνο ανάγνωσης</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Η συσκευή αντιγράφου ασφαλείας πτητικής μνήμης απέτυχε</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Η περιοχή μόνιμης μνήμης δεν είναι αξιόπιστη</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Κρίσιμη προειδοποίηση</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Αισθητήρας θερμοκρασίας %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Διαθέσιμο εφεδρικό</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Όριο διαθέσιμου εφεδρικού</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Ποσοστό χρήσης</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Δεδομένα που διαβάστηκαν</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Δεδομένα που γράφτηκαν</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Εντολές ανάγνωσης κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Εντολές εγγραφής κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Χρόνος απασχόλησης ελεγκτή</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Κύκλοι τροφοδοσίας</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Χρόνος λειτουργίας</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Μη ασφαλείς τερματισμοί</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Σφάλματα μέσου</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Καταχωρίσεις αρχείου καταγραφής σφαλμάτων</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Χρόνος σε θερμοκρασία προειδοποίησης</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Χρόνος σε κρίσιμη θερμοκρασία</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Ομάδα εργασίας</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Χρόνος λειτουργίας συστήματος</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Έκδοση κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Έκδοση πελάτη</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Έκδοση δρομολογητή</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Πληροφορίες Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Αρχιτεκτονική</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Κλειδί άδειας χρήσης</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Ημερομηνία εγκατάστασης</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Τελευταίος χρήστης</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Λειτουργικό σύστημα</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Μητρική πλακέτα</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Προμηθευτής</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Πακέτα</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Πυρήνες</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Νήματα</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Επεξεργαστής</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Εγκατεστημένη</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Μνήμη</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 ελεύθερα)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Λογικές μονάδες δίσκου</translation>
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
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Συμβολοσειρά προσαρμογέα</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>Συμβολοσειρά BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Τύπος τσιπ</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>Τύπος DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Δίαυλος %1, συσκευή %2, λειτουργία %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Μέγεθος μνήμης</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Χρησιμοποιούμενη μνήμη</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Μέγεθος κοινόχρηστης μνήμης</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Χρησιμοποιούμενη κοινόχρηστη μνήμη</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Συχνότητα μνήμης</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Ημερομηνία προγράμματος οδήγησης</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Έκδοση προγράμματος οδήγησης</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Πάροχος προγράμματος οδήγησης</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Μοντέλο προγράμματος οδήγησης</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>Μέγιστη θερμοκρασία</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Ταχύτητα ανεμιστήρα</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>Μέγιστη ταχύτητα ανεμιστήρα</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Κατανάλωση ενέργειας</translation>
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
        <translation>Πληροφορίες συστήματος</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Διαχείριση εργασιών</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Διεργασίες</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Αναγνωριστικό διεργασίας</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Αναγνωριστικό συνεδρίας</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Μνήμη (ιδιωτικό σύνολο εργασίας)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Μνήμη (σύνολο εργασίας)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Μνήμη (μέγιστο σύνολο εργασίας)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Μνήμη (μεταβολή συνόλου εργασίας)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Νήματα</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Διαδρομή εικόνας</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Τερματισμός εργασίας</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Υπηρεσίες</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Τύπος εκκίνησης</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Χρήστες</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Αναγνωριστικό</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Όνομα πελάτη</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Όνομα συνεδρίας</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>Διεργασίες: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>Φόρτος CPU: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Φυσική μνήμη: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>Θέλετε πραγματικά να τερματίσετε τη διεργασία «%1»;</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>Θέλετε πραγματικά να αποσυνδέσετε τη συνεδρία του χρήστη «%1»;</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>Θέλετε πραγματικά να τερματίσετε τη συνεδρία του χρήστη «%1»;</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Ταχύτητα ενημέρωσης</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>Παραβίαση του πρωτοκόλλου επικοινωνίας.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Λανθασμένο όνομα χρήστη ή κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Σφάλμα κρυπτογραφίας (η κρυπτογράφηση ή αποκρυπτογράφηση του μηνύματος απέτυχε).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Ο καθορισμένος τύπος συνεδρίας δεν επιτρέπεται για τον χρήστη.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Η έκδοση της εφαρμογής στην οποία συνδέεστε είναι παλαιότερη από την ελάχιστη υποστηριζόμενη έκδοση.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Παρουσιάστηκε σφάλμα δικτύου (π.χ. το καλώδιο δικτύου αποσυνδέθηκε κατά λάθος).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Η σύνδεση απορρίφθηκε από τον ομότιμο (ή έληξε το χρονικό όριο).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Ο απομακρυσμένος κεντρικός υπολογιστής έκλεισε τη σύνδεση.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Η διεύθυνση του κεντρικού υπολογιστή δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Έληξε το χρονικό όριο της λειτουργίας υποδοχής (socket).</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Η καθορισμένη διεύθυνση χρησιμοποιείται ήδη και έχει οριστεί ως αποκλειστική.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Η καθορισμένη διεύθυνση δεν ανήκει στον κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Ο διακομιστής μεσολάβησης απαιτεί έλεγχο ταυτότητας ή τα διαπιστευτήρια είναι λανθασμένα.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Ο διακομιστής μεσολάβησης απέρριψε τη σύνδεση ή έστειλε μη έγκυρη απάντηση.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Ο διακομιστής μεσολάβησης δεν μπόρεσε να συνδεθεί με τον κεντρικό υπολογιστή προορισμού.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Παρουσιάστηκε άγνωστο σφάλμα.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Ώρα εκκίνησης υπηρεσίας</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>Εκκινήσεις υπηρεσίας σε 7 ημέρες</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ενημερώσεις</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Κανάλι ενημερώσεων</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Διακομιστής ενημερώσεων</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Αυτόματες ενημερώσεις</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργοποιημένες</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένες</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Συχνότητα ελέγχου για ενημερώσεις</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Τελευταίος έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Αποτέλεσμα τελευταίου ελέγχου για ενημερώσεις</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Συνδέσεις</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Τελευταία εισερχόμενη σύνδεση</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>Επιτυχείς συνδέσεις χρηστών σε 7 ημέρες</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Επιτυχείς συνδέσεις χρηστών από την εκκίνηση της υπηρεσίας</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>Αποτυχημένες συνδέσεις χρηστών σε 7 ημέρες</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Αποτυχημένες συνδέσεις χρηστών από την εκκίνηση της υπηρεσίας</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Δρομολογητής</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>Συνδέσεις σε 7 ημέρες</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Συνδέσεις από την εκκίνηση της υπηρεσίας</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Χρήστες</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Σύνολο χρηστών</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Ενεργοποιημένοι χρήστες</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Προστασία ρυθμίσεων με κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Ενεργοποιημένη</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Απενεργοποιημένη</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 ή περισσότερα</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Μία φορά την ημέρα</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Μία φορά την εβδομάδα</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Μία φορά τον μήνα</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Κάθε %n ημέρα</numerusform>
            <numerusform>Κάθε %n ημέρες</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Σταθερό</translation>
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
        <translation>Καμία ενημέρωση</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Ο έλεγχος απέτυχε</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Μη υποστηριζόμενο πακέτο</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Η λήψη απέτυχε</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Κατεστραμμένο πακέτο</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Η εγκατάσταση απέτυχε</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Η εγκατάσταση ξεκίνησε</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Η εγκατάσταση ολοκληρώθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
</context>
<context>
    <name>TempHostListModel</name>
    <message>
        <source>ID</source>
        <translation>Αναγνωριστικό</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Όνομα υπολογιστή</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Λειτουργικό σύστημα</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Ώρα σύνδεσης</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Εισαγάγετε το όνομα χρήστη και τον κωδικό πρόσβασής σας για έλεγχο ταυτότητας στον απομακρυσμένο υπολογιστή.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ο έλεγχος ταυτότητας απέτυχε.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Μη έγκυρο όνομα χρήστη ή κωδικός πρόσβασης.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Έλεγχος ταυτότητας δύο παραγόντων</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Εισαγάγετε τον 6ψήφιο κωδικό από την εφαρμογή ελέγχου ταυτότητας.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Ο προηγούμενος κωδικός δεν έγινε δεκτός.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Ενεργοποίηση ελέγχου ταυτότητας δύο παραγόντων</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Ανοίξτε μια εφαρμογή ελέγχου ταυτότητας TOTP (Google Authenticator, Microsoft Authenticator ή οποιαδήποτε συμβατή εναλλακτική) και προσθέστε έναν νέο λογαριασμό σαρώνοντας τον κωδικό QR παρακάτω. Αν η σάρωση QR δεν είναι διαθέσιμη, πληκτρολογήστε το κλειδί ρύθμισης στην εφαρμογή.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Κλειδί ρύθμισης:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Εισαγάγετε τον 6ψήφιο κωδικό που εμφανίζει η εφαρμογή για επιβεβαίωση:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Ο προηγούμενος κωδικός δεν έγινε δεκτός.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Δημιουργία βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Μετονομασία βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Διαγραφή βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Άνοιγμα βάσης δεδομένων</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Η βάση δεδομένων είναι ήδη ανοιχτή.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Ο κύριος κωδικός πρόσβασης αυτής της βάσης δεδομένων δεν έχει οριστεί.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Η βάση δεδομένων είναι ανοιχτή σε άλλο παράθυρο. Κλείστε την για να μετονομάσετε τη βάση δεδομένων.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Εισαγάγετε το νέο όνομα της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Η βάση δεδομένων είναι ανοιχτή σε άλλο παράθυρο. Κλείστε την για να διαγράψετε τη βάση δεδομένων.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>Η βάση δεδομένων «%1» θα διαγραφεί μαζί με όλες τις εγγραφές και τις ρυθμίσεις της.
Διαγραφή της βάσης δεδομένων;</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Δεν είναι δυνατή η μετακίνηση της βάσης δεδομένων στον κάδο απορριμμάτων. Οριστική διαγραφή;</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Δεν είναι δυνατή η διαγραφή της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Βάση δεδομένων αρ. 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Μη έγκυρος κύριος κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Δεν είναι δυνατό το ξεκλείδωμα της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Οι κωδικοί πρόσβασης δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Δεν είναι δυνατή η δημιουργία της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Δεν είναι δυνατή η μετονομασία της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Εισαγάγετε τον κύριο κωδικό πρόσβασης για να ξεκλειδώσετε τη βάση δεδομένων.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Ο κύριος κωδικός πρόσβασης αυτής της βάσης δεδομένων είναι αποθηκευμένος σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Εισαγάγετε το όνομα και τον κύριο κωδικό πρόσβασης της νέας βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Βάση δεδομένων χωρίς όνομα</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (ανοιχτή)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Το όνομα είναι πολύ μεγάλο. Το μέγιστο μήκος ονόματος είναι %n χαρακτήρας.</numerusform>
            <numerusform>Το όνομα είναι πολύ μεγάλο. Το μέγιστο μήκος ονόματος είναι %n χαρακτήρες.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Υπάρχει ήδη βάση δεδομένων με αυτό το όνομα.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Τρέχουσα έκδοση:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Διαθέσιμη έκδοση:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Περιγραφή ενημέρωσης:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Λήψη ενημέρωσης σε εξέλιξη...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Ενημέρωση τώρα!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Λήψη πληροφοριών...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Εγκαταστήστε την ενημέρωση μόνοι σας: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Θα γίνει λήψη μιας ενημέρωσης. Μετά την ολοκλήρωση της λήψης, η εφαρμογή θα κλείσει αυτόματα.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Όλες οι συνδεδεμένες συνεδρίες θα τερματιστούν. Δεν μπορείτε να δημιουργήσετε σύνδεση μέχρι να ολοκληρωθεί η ενημέρωση.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Όλα τα μη αποθηκευμένα δεδομένα θα χαθούν.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Συνέχεια;</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Δεν υπάρχουν διαθέσιμες ενημερώσεις.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστη</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Σφάλμα κατά την ανάκτηση πληροφοριών ενημέρωσης.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Παρουσιάστηκε σφάλμα κατά τη λήψη της ενημέρωσης: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Το αρχείο που λήφθηκε είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την εγκατάσταση της ενημέρωσης.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Εγκατάσταση της ενημέρωσης. Περιμένετε.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Λήψη της ενημέρωσης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Διακομιστής ενημερώσεων</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Διακομιστής ενημερώσεων:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Δημόσιο κλειδί:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Αν δεν καθοριστεί διακομιστής ενημερώσεων, χρησιμοποιείται ο προεπιλεγμένος. Αν δεν καθοριστεί δημόσιο κλειδί, χρησιμοποιείται το ενσωματωμένο.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Εισαγάγατε μη έγκυρη διεύθυνση διακομιστή ενημερώσεων.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Εισαγάγετε τη διεύθυνση του διακομιστή ενημερώσεων.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Εισαγάγατε μη έγκυρο δημόσιο κλειδί.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Αποτυχία αποθήκευσης του διακομιστή ενημερώσεων.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;κανένας χρήστης&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ενεργή</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Συνδεδεμένη</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Ερώτημα σύνδεσης</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Σκιά</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Αποσυνδεδεμένη</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Αδρανής</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ακρόαση</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Εκτός λειτουργίας</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Αρχικοποίηση</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστη</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Υπεύθυνος</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργοποιημένο</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Τύποι συνεδρίας</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του καταλόγου για την εγγραφή.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του αρχείου για την εγγραφή.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αποθήκευση της εγγραφής.</translation>
    </message>
</context>
</TS>
