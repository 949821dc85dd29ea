<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 המפתחים של Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>מידע על השירות</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>תרומה!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>גרסה: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client היא תוכנה חופשית המופצת תחת הרישיון הציבורי הכללי של GNU, גרסה 3.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>ניתן לקבל עותק של הרישיון כאן:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>ניתן לקבל גם תרגום של רישיון GNU GPL כאן:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>קישורים</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>דף הבית:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>דף GitHub:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>מפתחים</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>מתרגמים</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>רכיבי צד שלישי</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>גרפיקה ותמונות</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>סמלים מאת %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>המפתחים של Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>יישום</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>נתיב: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>תיקיית יומנים: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>קובץ יומן: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>מידע על הבנייה</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>ענף Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Commit ב-Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>הידור</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>תאריך הידור: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>שעת הידור: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>בעיות שזוהו</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>לא זוהו בעיות</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>מידע על הגרסה</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>User</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>סוג הפעלה</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>כתובת הלקוח</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>מחשב הלקוח</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>גרסת הלקוח</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>מערכת ההפעלה של הלקוח</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>מזהה מארח</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>מחשב המארח</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>כתובת המארח</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>הוזן נתיב שגוי לתיקייה.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>תיקיית הבית</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>שולחן העבודה</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>הורדות</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>תמונות</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>מסמכים</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>מצלמה</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>אחסון פנימי</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>כרטיס SD</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>כונן אופטי</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>כונן נשלף</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>כונן קבוע</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>כונן רשת</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>כונן RAM</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>תיקיית שולחן העבודה</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>תיקיית השורש</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>תיקיית ההורדות</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>תיקיית התמונות</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>תיקיית המסמכים</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>תיקיית המצלמה</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>כונן לא ידוע</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>מחשב</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>הסיסמה לא יכולה להיות קצרה מ-%n תו.</numerusform>
            <numerusform>הסיסמה לא יכולה להיות קצרה מ-%n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>הסיסמה שהזנת אינה עומדת בדרישות האבטחה!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>הסיסמה חייבת להכיל אותיות קטנות וגדולות וספרות, ולא להיות קצרה מ-%n תו.</numerusform>
            <numerusform>הסיסמה חייבת להכיל אותיות קטנות וגדולות וספרות, ולא להיות קצרה מ-%n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>האם ברצונך להזין סיסמה אחרת?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>הרשאה</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>הזן שם משתמש וסיסמה</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>חיבור בסיסמה חד-פעמית</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>השתמש באישורים שמורים</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>אישורים:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>שמור את פרטי הכניסה</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>הסיסמה לא יכולה להיות ריקה.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>שם המשתמש לא יכול להיות ריק.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>צ&apos;אט Fyrel</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>שלח הודעה</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>כלים</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>שמור צ&apos;אט...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>נקה צ&apos;אט</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>המשתמש %1 הצטרף לצ&apos;אט (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>המשתמש %1 עזב את הצ&apos;אט (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 מקליד...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>המשתמש %1 אינו מחובר (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>המשתמש %1 מחובר (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>אין משתמשים מחוברים (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>ההודעה ארוכה מדי. האורך המרבי של הודעה הוא %n תו.</numerusform>
            <numerusform>ההודעה ארוכה מדי. האורך המרבי של הודעה הוא %n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>קובצי TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>לא ניתן לפתוח את הקובץ לכתיבה.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>לא ניתן לכתוב את הקובץ.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>לא ניתן ליצור גיבוי בתיקייה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>לא ניתן ליצור גיבוי. חלק מהרשומות במסד הנתונים פגומות. תקן או מחק אותן.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>לא ניתן ליצור גיבוי.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>לא ניתן להעביר את פנקס הכתובות לתבנית החדשה. פנקס הכתובות הישן לא השתנה, וניסיון נוסף ייעשה בהפעלה הבאה. הפרטים מופיעים ביומן.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>הצג את תיבת הדו-שיח לבחירת מסד נתונים.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>לא ניתן לפתוח את התצוגה. Fyrel Client זקוק להפעלה של שולחן עבודה גרפי.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>שם המחשב</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>כתובת IP</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>שעת החיבור</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>ארכיטקטורה</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>הנתב שצוין אינו זמין.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>נתוני הנתב פגומים. ערוך את הנתב והזן אותם מחדש.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>הנתב שצוין אינו מקוון.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>מבקש חיבור למארח...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>התקבלה הצעת חיבור.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>שגיאה בבקשת חיבור דרך הנתב.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>ההפעלה התחילה.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>מתחבר למארח %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>מתחבר למארח %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>המארח אינו זמין עדיין. ממתין לחיבור מחדש...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>גרסת המארח חדשה מגרסת הלקוח (%1 &gt; %2). עדכן את היישום.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>תם הזמן הקצוב להמתנה לחיבור מחדש למארח.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>אישורים</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>סוג:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>השם לא יכול להיות ריק.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>השם ארוך מדי. האורך המרבי של השם הוא %n תו.</numerusform>
            <numerusform>השם ארוך מדי. האורך המרבי של השם הוא %n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>שם משתמש לא חוקי.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>שם המשתמש לא יכול להיות ריק, ויכול להכיל רק אותיות, ספרות והתווים &quot;_&quot;, &quot;-&quot;, &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>הסיסמה לא יכולה להיות ריקה.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>הזן את שם המשתמש, לדוגמה %1. במחשב שחבר בתחום, זהו חשבון תחום.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>עבור חשבון של תחום אחר, הוסף את התחום, לדוגמה %1 או %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>עבור חשבון מקומי במחשב שחבר בתחום, הוסף %1 לפני השם, לדוגמה %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>אישורי Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>אישורי מערכת ההפעלה</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>הוספת אישורים</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>עריכת אישורים</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>לא ניתן להוסיף אישורים</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>לא ניתן לשנות אישורים</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>קריאת האישורים נכשלה.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>האישורים פגומים. הזן אותם מחדש.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>ייצוא אישורים</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>בחר את האישורים לייצוא והזן סיסמה. הקובץ יוצפן, ואותה סיסמה תידרש כדי לייבא אותו.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>סמן הכול</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>בטל סימון של הכול</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>קריאת האישורים נכשלה.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>אישורי Fyrel (*.fyrel-credentials);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>הייצוא הושלם בהצלחה.
אישורים שיוצאו: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>לא ניתן לכתוב את הקובץ.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>ייצוא האישורים נכשל.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>קורא את האישורים...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>כותב את קובץ האישורים...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>ייבוא אישורים</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>בחר קובץ, הזן את הסיסמה שאיתה הוא יוצא ופתח אותו. האישורים המסומנים ייובאו, ואלה שכבר קיימים יוחלפו.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>קובץ:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>סמן הכול</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>בטל סימון של הכול</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>לא ניתן לקרוא את הקובץ.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>הקובץ אינו קובץ אישורים חוקי.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>גרסת תבנית הקובץ אינה נתמכת.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>לא ניתן לפענח את הקובץ עם הסיסמה שצוינה.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>ייבוא האישורים נכשל.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ייבוא</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>אישורי Fyrel (*.fyrel-credentials);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>קיים</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>לא ניתן לכתוב את האישורים &quot;%1&quot;. הייבוא הופסק.
אישורים שנוספו: %2
אישורים שהוחלפו: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>הייבוא הושלם בהצלחה.
אישורים שנוספו: %1
אישורים שהוחלפו: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>קורא את קובץ האישורים...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>מייבא את האישורים...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>מייבא את האישורים: %1 מתוך %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>הייבוא בוטל.
אישורים שנוספו: %1
אישורים שהוחלפו: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>אישורי מערכת ההפעלה</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>אישורי Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>לא נבחר</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>היכנס</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>הסיסמה הנוכחית:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>אישור סיסמה:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>סיסמה חדשה:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>הזן את הסיסמה הנוכחית.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>הסיסמה לא יכולה להיות ריקה.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>הסיסמאות אינן תואמות.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>ייצוא אישורים...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>ייבוא אישורים...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>הוספת אישורים</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>עריכת אישורים</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>מחיקת אישורים</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>האם אתה בטוח שברצונך למחוק את האישורים &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>לא ניתן למחוק את האישורים.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>קריאת הנתונים נכשלה. ייתכן שהרשימה אינה עדכנית.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>נעל את סרגל הכלים</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>גודל אוטומטי</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>גודל חלון אוטומטי</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>עבור למצב מסך מלא או חזור ממנו</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>גלילה אוטומטית</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>שלח צירופי מקשים</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>שלח Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>תפריט מתקדם</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>שמור צילום מסך...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>מסוף</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>ניהול צריכת חשמל</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>כיבוי</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>הפעלה מחדש</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>התנתקות</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>נעילה</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>מידע מערכת</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>סגור הפעלה</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>התאם לחלון</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזער</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>מזער חלון</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>סטטיסטיקה</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>הפעלה מחדש (מצב בטוח)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>הפעל מחדש במצב בטוח</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>הדבק את הלוח כהקשות מקשים</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ&apos;אט</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>התחל הקלטה</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>מנהל המשימות</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>כלים</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>צירופי מקשים</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>שלח צירוף מקשים</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>החלף הפעלה</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>בחירת רזולוציה</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>סקריפטים</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>עצור הקלטה</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>האם אתה בטוח שברצונך לכבות את המחשב המרוחק?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>האם אתה בטוח שברצונך להפעיל מחדש את המחשב המרוחק?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>האם אתה בטוח שברצונך להפעיל מחדש את המחשב המרוחק במצב בטוח?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>האם אתה בטוח שברצונך לסיים את הפעלת המשתמש במחשב המרוחק?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>האם אתה בטוח שברצונך לנעול את הפעלת המשתמש במחשב המרוחק?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>שינוי קנה מידה</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>האם אתה בטוח שברצונך להריץ את &quot;%1&quot; במחשב המרוחק?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>המתן למארח</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>הפעלה %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>הפעלה %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>ההפעלה הושהתה על-ידי משתמש מרוחק</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>ההפעלה אינה זמינה באופן זמני</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>ההפעלה אינה זמינה לצמיתות</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>ממתין לאישור לכידת המסך על-ידי המשתמש המרוחק</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>מסך ההתקן המרוחק נעול</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>שגיאה בקבלת זרם הווידאו: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>שם משתמש או סיסמה לא חוקיים.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>פג תוקף הסיסמה.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>החשבון נעול.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>החשבון מושבת.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>תמונת PNG (*.png);;תמונת BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>לא ניתן היה לשמור את התמונה</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>סקריפט</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>לא ניתן להריץ את הסקריפט במחשב המרוחק.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>סקריפט אחר פועל במחשב המרוחק. המתן לסיומו ונסה שוב.</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>החל</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>מחק שינויים</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>בטל פעולה</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>נסה שוב</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>התעלם</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>שחזר ברירות מחדל</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>שמור הכול</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>כן להכול</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>לא להכול</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>הושלם בהצלחה</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>אין משתמש מחובר</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>בקשה לא חוקית</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>שם תיקייה או קובץ לא חוקי</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>הנתיב לא נמצא</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>הנתיב כבר קיים</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>לא נמצאו כוננים</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>הגישה נדחתה</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>לא ניתן היה לפתוח את הקובץ לקריאה</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>לא ניתן היה ליצור או להחליף את הקובץ</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>לא ניתן היה לכתוב לקובץ</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>לא ניתן היה לקרוא את הקובץ</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>הכונן אינו מוכן</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>קוד שגיאה לא ידוע</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>נתיב בתיקיות שנבחרו ארוך מ־%L1 תווים.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>התיקיות שנבחרו מכילות יותר מ־%L1 קבצים ותיקיות.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>השמות בתיקיות שנבחרו מסתכמים ביותר מ־%L1 תווים.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>שונה</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>השם לא יכול להכיל את התווים %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>עבור לתיקיית האב (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענן</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>רענן (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>צור תיקייה חדשה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>מחק את הפריטים שנבחרו (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>שלח</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>שלח את הפריטים שנבחרו (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>קבלת רשימת הכוננים נכשלה: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>קבלת רשימת הקבצים נכשלה: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>יצירת התיקייה נכשלה: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>שינוי שם הפריט נכשל: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>נבחרו %1 פריטים</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;שלח	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;מחק	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;צור תיקייה</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>שם התיקייה לא יכול להיות ריק.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>השם מכיל תווים לא חוקיים.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>האם אתה בטוח שברצונך למחוק את הפריטים שנבחרו?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>מחיקת קבצים</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>משימה נוכחית:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>יוצר רשימה של הקבצים למחיקה...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>מוחק:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>בטל את מחיקת הקבצים.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>מוחק פריטים.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>אירעה שגיאה בעת אחזור רשימת הקבצים: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>מחיקת &quot;%1&quot; נכשלה: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דלג</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>דלג על הכול</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>בטל פעולה</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>משימה נוכחית:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>יוצר רשימה של הקבצים להעתקה...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>מ:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>אל:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>מהירות:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>סה&quot;כ:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>פריט:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>בטל את העברת הקבצים.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>מעתיק פריטים.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דלג</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>דלג על הכול</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>החלף</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>החלף הכול</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>בטל פעולה</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>אירעה שגיאה בעת בניית תור הקבצים להעתקה</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>יצירת התיקייה &quot;%1&quot; נכשלה: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>יצירת הקובץ &quot;%1&quot; נכשלה: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>פתיחת הקובץ &quot;%1&quot; נכשלה: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>כתיבת הקובץ &quot;%1&quot; נכשלה: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>אין מספיק מקום פנוי בדיסק עבור &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>קריאת הקובץ &quot;%1&quot; נכשלה: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>סוג שגיאה לא ידוע בעת העתקת קבצים</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>מחשב מקומי</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>מחשב מרוחק</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>שגיאת הפעלה: %1</translation>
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
        <translation>KB</translation>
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
        <translation>KB/s</translation>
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
            <numerusform>%n יום</numerusform>
            <numerusform>%n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n שעה</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n דקה</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n שנייה</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>כהה</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>בהיר</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>נתוני הנתב פגומים. ערוך את הנתב והזן אותם מחדש.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>הגישה למארח היא דרך נתב, אך לא הוגדר נתב. הוסף נתב או הזן את כתובת המארח במקום המזהה שלו.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>קריאת הנתב נכשלה.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>הנתב כבוי. הפעל אותו בהגדרות הנתב כדי להתחבר למארח זה.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>למארח יש כתובת שגויה.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>מזהה מארח</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>שם המחשב</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>הערה</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>מרחב</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>ארכיטקטורה</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>חיבור אחרון</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>שינוי אחרון</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>טלמטריה</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענן</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>המארח עדיין לא דיווח טלמטריה.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>לא ניתן היה לקרוא את הטלמטריה של המארח.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>הטלמטריה של המארח היא בתבנית חדשה יותר. עדכן את הלקוח כדי להציג אותה.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>השם לא יכול להיות ריק.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>השם ארוך מדי. האורך המרבי של השם הוא %n תו.</numerusform>
            <numerusform>השם ארוך מדי. האורך המרבי של השם הוא %n תווים.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>ההערה ארוכה מדי. האורך המרבי של ההערה הוא %n תו.</numerusform>
            <numerusform>ההערה ארוכה מדי. האורך המרבי של ההערה הוא %n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>הוזנה כתובת מארח לא חוקית.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>שם המשתמש לא יכול להיות ריק, ויכול להכיל רק אותיות, ספרות והתווים &quot;_&quot;, &quot;-&quot;, &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>הזן גם את שם המשתמש וגם את הסיסמה, או השאר את שניהם ריקים.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>קבוצה</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>קבוצת אב:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>הערה:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>הוספת קבוצה</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>עריכת קבוצה</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>קריאת הקבוצה נכשלה.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>קריאת רשימת הקבוצות נכשלה.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>מקומי</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>קבוצה בשם זה כבר קיימת בקבוצת האב שנבחרה.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>לא ניתן להוסיף את הקבוצה</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>לא ניתן לשנות את הקבוצה</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>קריאת הנתונים נכשלה. ייתכן שהרשימה אינה עדכנית.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>מארח</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>קבוצה:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>כתובת / מזהה:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>שם מארח, כתובת IP או מזהה</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>פרופיל:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>השתמש באישורים שמורים</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>אישורים:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>הערה:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>הוספת מארח</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>עריכת מארח</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>קריאת רשימת האישורים נכשלה.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>קריאת רשימת הפרופילים נכשלה.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>קריאת הנתונים ממסד הנתונים המקומי נכשלה.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>מארח בשם זה כבר קיים בקבוצה שנבחרה.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>לא ניתן להוסיף את המארח</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>לא ניתן לשנות את המארח</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>קריאת רשימת הקבוצות נכשלה.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>מקומי</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>אחזור פרטי המארח ממסד הנתונים המקומי נכשל.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>נתוני המארח פגומים. הזן אותם מחדש.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>כתובת / מזהה</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>הערה</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>נוצר</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>שונה</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>חיבור אחרון</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>דולג</translation>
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
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>פעולות</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>סוג הפעלה</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>סרגל כלים</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>חיבור מהיר...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>אישורים...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>פרופילים...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>הגדרות...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>מחבר MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>החלף מסד נתונים...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>נעל</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>תמיד למעלה</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>שדה חיפוש</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>סמלים גדולים</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>פתח הפעלות בכרטיסיות</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>עזרה מקוונת...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>חיפוש...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>ניהול</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>האם אתה בטוח שברצונך לסגור את היישום?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>סגור את כל ההפעלות כדי להחליף את מסד הנתונים.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>סגור את כל תיבות הדו-שיח כדי להחליף את מסד הנתונים.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>סגור את כל ההפעלות כדי לנעול את היישום.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>סגור את כל תיבות הדו-שיח כדי לנעול את היישום.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>יש בהגדרות שינויים שלא נשמרו. לנעול את היישום בלי לשמור?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>יש בהגדרות שינויים שלא נשמרו. להחליף את מסד הנתונים בלי לשמור?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>יש בהגדרות שינויים שלא נשמרו. לסגור את היישום בלי לשמור?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>פרופילים</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>מחבר ה-MCP כבר נמצא בשימוש על-ידי חלון אחר של היישום.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>לא ניתן להפעיל את מחבר ה-MCP.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>יישום לא ידוע</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>מחבר MCP. מחובר: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - בינה מלאכותית מחוברת</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>אישורים</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>לא ניתן לפתוח דפדפן אינטרנט. העזרה המקוונת נמצאת בכתובת:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>הוספת קבוצה</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>מחיקת קבוצה</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>עריכת קבוצה</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>שינוי סיסמה</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>נקה אירועים</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>הוספת מארח</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>מחיקת מארח</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>עריכת מארח</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>העתקת מארח</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>שולחן עבודה</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ&apos;אט</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>מידע מערכת</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>מסוף</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>הוספת מרחב</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>עריכת מרחב</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>מחיקת מרחב</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>הוספת משתמש</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>עריכת משתמש</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>מחיקת משתמש</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>התנתק</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>בדוק אם יש עדכונים</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>טלמטריה</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>אשר</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>שמור...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>טען מחדש</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>צור גיבוי...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>שחזר מגיבוי...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>רענון אוטומטי של המצב</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>מחיקת מארחים</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>גיבוי Fyrel (*.fyrel-backup);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>הייצוא הושלם בהצלחה.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>הנתב יוצא</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>מארחי נתב שיוצאו: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>קבוצות מקומיות שיוצאו: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>מארחים מקומיים שיוצאו: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>אישורים שיוצאו: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>פרופילים שיוצאו: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>הייבוא הושלם בהצלחה.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>הנתב יובא</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>מארחי נתב שיובאו: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>קבוצות מקומיות שיובאו: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>מארחים מקומיים שיובאו: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>אישורים שיובאו: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>פרופילים שיובאו: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>לא ניתן לכתוב את הקובץ.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>חלק מהרשומות במסד הנתונים פגומות. תקן או מחק אותן ונסה שוב.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>יצירת הגיבוי נכשלה.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>לא ניתן לקרוא את הקובץ.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>הקובץ אינו גיבוי חוקי.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>גרסת תבנית הקובץ אינה נתמכת.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>לא ניתן לפענח את הקובץ עם הסיסמה שצוינה.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>הגיבוי אינו מכיל נתונים, ולכן דבר לא שונה.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>השחזור מהגיבוי נכשל.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>כל מה שמאוחסן כעת יימחק ויוחלף בתוכן הגיבוי. גם הנתונים המסונכרנים בנתב ובהתקנים האחרים של החשבון השמור בגיבוי יוחלפו. להמשיך?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>כל מה שמאוחסן כעת יימחק ויוחלף בתוכן הגיבוי. להמשיך?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>מסד הנתונים אינו זמין.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>יצירת גיבוי</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>שחזור מגיבוי</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>הגיבוי נוצר בהתקנה אחרת. הזן את הסיסמה הראשית ששימשה שם.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>נתוני המארח פגומים. ערוך את המארח והזן אותם מחדש.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>אחזור פרטי המארח ממסד הנתונים המקומי נכשל.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(עותק)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>הוספת המארח למסד הנתונים המקומי נכשלה.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>האם אתה בטוח שברצונך למחוק את המארח &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>האם אתה בטוח שברצונך למחוק %Ln מארח?</numerusform>
            <numerusform>האם אתה בטוח שברצונך למחוק %Ln מארחים?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>לא ניתן להסיר את המארח</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>מחיקת %n מהמארחים שנבחרו נכשלה.</numerusform>
            <numerusform>מחיקת %n מהמארחים שנבחרו נכשלה.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>האם אתה בטוח שברצונך למחוק את המרחב &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>מחיקת המרחב נכשלה.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>האם אתה בטוח שברצונך למחוק את הקבוצה &quot;%1&quot;? מארחים המשויכים לקבוצה זו או לקבוצות המשנה שלה יועברו לשורש המרחב.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>מחיקת הקבוצה נכשלה.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>סוג ההפעלה &quot;%1&quot; אינו זמין עבור תמיכה מהירה.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>מבטל...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>בודק את הגיבוי: %1 מתוך %2 רשומות</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>קורא את פנקס הכתובות...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>קורא את פנקס הכתובות: %1 מתוך %2 רשומות</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>קורא את הקובץ...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>כותב את פנקס הכתובות...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>כותב את הקובץ...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>נמחקו %1 מתוך %2 מארחים...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>המחיקה בוטלה.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln מהמארחים שנבחרו נמחק.</numerusform>
            <numerusform>%Ln מהמארחים שנבחרו נמחקו.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>החל</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>מחק שינויים</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>בטל פעולה</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>נסה שוב</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>התעלם</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>שחזר ברירות מחדל</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>שמור הכול</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>כן להכול</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>לא להכול</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>ההתחברות לשרת הממסר נכשלה</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>מזהה מארח</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>כתובת המארח</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>כתובת הלקוח</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>הועבר</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>משך</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>זמן סרק</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>תהליך סרק של המערכת</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>תהליך לא ידוע</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>תכונות שולחן העבודה</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>הפעל שמע</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>הפעל את הלוח</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>הצג את צורת הסמן המרוחק</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>הצג את מיקום הסמן המרוחק</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>השבת אפקטים של שולחן העבודה</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>השבת את טפט שולחן העבודה</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>נעל את המחשב בעת ההתנתקות</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>חסום קלט מרוחק</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>שלח צירופי מקשים</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>מסך שולחן העבודה</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>רזולוציה מועדפת:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>איכות:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>התאם את התמונה לגודל החלון בצד המארח</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>הקלטת שולחן העבודה</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>התחל אוטומטית הקלטת הפעלות בעת החיבור</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>נתיב שמירה:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>חיבורי UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>אפשר חיבורים ישירים</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>אפשר UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>אפשר את פרוטוקול PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>אפשר את פרוטוקול NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>אפשר את פרוטוקול UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>הוסף פרופיל...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>שנה שם פרופיל...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>מחק פרופיל</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>השם לא יכול להיות ריק.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>השם ארוך מדי. האורך המרבי של השם הוא %n תו.</numerusform>
            <numerusform>השם ארוך מדי. האורך המרבי של השם הוא %n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>פרופיל בשם זה כבר קיים.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>נמוכה</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>בינונית</translation>
    </message>
    <message>
        <source>High</source>
        <translation>גבוהה</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>הוספת פרופיל</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>לא ניתן להוסיף את הפרופיל.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>קריאת הפרופיל נכשלה.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>שינוי שם פרופיל</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>לא ניתן לשנות את שם הפרופיל.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>האם אתה בטוח שברצונך למחוק את הפרופיל &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>לא ניתן למחוק את הפרופיל.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>בחר נתיב</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>קריאת רשימת הפרופילים נכשלה.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>לא ניתן לשמור את הפרופיל.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>הפרופיל פגום. תקן או מחק אותו.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>מבטל...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>מסיים לפני היציאה מהיישום...</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QuickConnectDialog</name>
    <message>
        <source>Quick Connect</source>
        <translation>חיבור מהיר</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>התחבר</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>שם מארח, כתובת IP או מזהה</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>הוזנה כתובת מארח לא חוקית.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>שעת החיבור</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>גודל המאגר</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>שם המחשב</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>ארכיטקטורה</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>הנתב %1 לא ביצע אימות דו-שלבי. לא ניתן להיכנס.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>נכנסת כמשתמש אחר. סנכרון הנתונים כובה.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>מתאריך</translation>
    </message>
    <message>
        <source>To</source>
        <translation>עד תאריך</translation>
    </message>
    <message>
        <source>User</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>כתובת או שם מחשב של הלקוח</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>לקוח</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>מזהה, שם מחשב או כתובת של המארח</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>מארח</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>אפס מסנן</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>הדף הקודם</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>הדף הבא</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>פריטים בדף:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>כל סוגי ההפעלות</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n רשומה</numerusform>
            <numerusform>%n רשומות</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>קובצי JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>לא ניתן לפתוח את הקובץ לכתיבה.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>לא ניתן לכתוב את הקובץ.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>הדף הקודם</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>הדף הבא</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>פריטים בדף:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n לקוח</numerusform>
            <numerusform>%n לקוחות</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>האם אתה בטוח שברצונך לנתק את הלקוח &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>האם אתה בטוח שברצונך לנתק %n לקוח?</numerusform>
            <numerusform>האם אתה בטוח שברצונך לנתק %n לקוחות?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>ניתוק %n מהלקוחות שנבחרו נכשל.</numerusform>
            <numerusform>ניתוק %n מהלקוחות שנבחרו נכשל.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>קובצי JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>לא ניתן לפתוח את הקובץ לכתיבה.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>לא ניתן לכתוב את הקובץ.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>היסטוריית האירועים נוקתה.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>סנכרון הנתונים יאופס לאחר ההתחברות לנתב %1.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>מתחבר לנתב %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>יותר מדי ניסיונות כושלים. הנתב %1 יקבל קודים שוב בעוד כ-%2 דקות.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>הקוד לא התקבל על-ידי הנתב %1.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>הנתב %1 ממתין לקוד אימות דו-שלבי.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>החיבור לנתב %1 נוצר.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>גרסת הנתב %1 חדשה מגרסת הלקוח (%2 &gt; %3). עדכן את הלקוח.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>שגיאת רשת: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>מנותק מהנתב %1.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>סנכרון הנתונים מופעל.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>לא ניתן לפתוח את מפתח הסנכרון עם הסיסמה של החשבון. היכנס עם הסיסמה הנוכחית בהתקן שכבר מסונכרן.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>שגיאת סנכרון: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>הנתב החזיר תשובה לא חוקית לסנכרון.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>הסנכרון נעצר בגלל שגיאה בהתקן זה.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>לא ניתן לשמור את המשתמש של הנתב %1. סנכרון הנתונים אינו פועל בחיבור זה.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>הנתב דחה את הבקשה.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>שגיאה פנימית לא ידועה.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>מזהה רשומה לא חוקי.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>הועברו נתונים לא חוקיים.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>רשומה בשם שצוין כבר קיימת.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>הרשומה לא נמצאה. ייתכן שהרשימה אינה עדכנית.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>הגישה נדחתה.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>הנתונים השתנו בנתב. רענן את הרשימה ונסה שוב.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>החיבור לנתב אבד.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>המארח עם המזהה שצוין אינו מקוון.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>אין ממסרים זמינים או שמאגר המפתחות ריק.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>יותר מדי בקשות חיבור. נסה שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>הגעת למגבלת מספר הרשומות.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>סוג שגיאה לא ידוע.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>קבוצה</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>קבוצת אב:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>הערה:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>הוספת קבוצה</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>עריכת קבוצה</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>קבלת רשימת הקבוצות נכשלה.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>שם הקבוצה לא יכול להיות ריק.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>שגיאה פנימית לא ידועה.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>הדף הקודם</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>הדף הבא</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>פריטים בדף:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n מארח</numerusform>
            <numerusform>%n מארחים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>מאפייני מארח</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>שם תצוגה:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>הערה:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>מרחב:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>קבוצה:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>פרופיל:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>השתמש באישורים שמורים</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>אישורים:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>קריאת רשימת הפרופילים נכשלה.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>קריאת רשימת האישורים נכשלה.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>קריאת האישורים של המארח נכשלה.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>האישורים של המארח פגומים. הזן אותם מחדש.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>קבלת רשימת המרחבים נכשלה.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>לא משויך</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>קבלת רשימת הקבוצות נכשלה.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>הזן גם את שם המשתמש וגם את הסיסמה, או השאר את שניהם ריקים.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>שמירת האישורים נכשלה.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>שמירת הפרופיל נכשלה.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>מזהה מארח</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>ארכיטקטורה</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>אפס מסנן</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>הדף הקודם</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>הדף הבא</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>פריטים בדף:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>כל המרחבים</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>לא בשום מרחב</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n מארח</numerusform>
            <numerusform>%n מארחים</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>האם אתה בטוח שברצונך לנתק את המארח &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>האם אתה בטוח שברצונך לנתק %n מארח?</numerusform>
            <numerusform>האם אתה בטוח שברצונך לנתק %n מארחים?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>ניתוק %n מהמארחים שנבחרו נכשל.</numerusform>
            <numerusform>ניתוק %n מהמארחים שנבחרו נכשל.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n מארח יימחק.</numerusform>
            <numerusform>%n מארחים יימחקו.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>מחיקת מארח תגרום למחיקת כל התצורה שלו להתחברות לנתב, והיישום יוסר מהמארח. פעולה זו היא בלתי הפיכה. האם אתה בטוח שברצונך לעשות זאת?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>הסרת %n מהמארחים שנבחרו נכשלה.</numerusform>
            <numerusform>הסרת %n מהמארחים שנבחרו נכשלה.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>בדיקת העדכונים נכשלה ב-%n מהמארחים שנבחרו.</numerusform>
            <numerusform>בדיקת העדכונים נכשלה ב-%n מהמארחים שנבחרו.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>קובצי JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>לא ניתן לפתוח את הקובץ לכתיבה.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>לא ניתן לכתוב את הקובץ.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>הנתב שלח %1 שורות לדף של %2; מוצגות רק %2 הראשונות.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>התנתק</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>האם אתה בטוח שברצונך לנתק את העמית &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>האם אתה בטוח שברצונך לנתק את הממסר &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>האם אתה בטוח שברצונך לנתק %n ממסר?</numerusform>
            <numerusform>האם אתה בטוח שברצונך לנתק %n ממסרים?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>ניתוק %n מהממסרים שנבחרו נכשל.</numerusform>
            <numerusform>ניתוק %n מהממסרים שנבחרו נכשל.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>קובצי JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>לא ניתן לפתוח את הקובץ לכתיבה.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>לא ניתן לכתוב את הקובץ.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>הנתב קיבל את הסיסמה החדשה, אך הרשומה לא עודכנה.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>הנתב לא אישר את השינוי. הסיסמה המאוחסנת לא השתנתה; אם הנתב החיל אותה, היכנס עם הסיסמה החדשה.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>הנתב ממתין לקוד אימות דו-שלבי.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>הזן קוד</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>אירוע</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>האימות הדו-שלבי נחסם לאחר יותר מדי ניסיונות כושלים.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>יש להגדיר אימות דו-שלבי עבור נתב זה.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>הגדר</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>הדף הקודם</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>הדף הבא</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>פריטים בדף:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>אישור מארח יעניק לו גישה קבועה לנתב. האם אתה בטוח שברצונך לאשר את המארח &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>אישור מארחים יעניק להם גישה קבועה לנתב. האם אתה בטוח שברצונך לאשר %n מארח?</numerusform>
            <numerusform>אישור מארחים יעניק להם גישה קבועה לנתב. האם אתה בטוח שברצונך לאשר %n מארחים?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>אישור המארח נכשל.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>אישור %n מהמארחים שנבחרו נכשל.</numerusform>
            <numerusform>אישור %n מהמארחים שנבחרו נכשל.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>מאפייני משתמש</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>סיסמה (שוב):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>רמת גישה:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>דואר אלקטרוני:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>השבת את חשבון המשתמש</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>אפס אימות דו-שלבי</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>הפעלות</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>נכנס בתאריך</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>פעילות אחרונה</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>צא</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>צא מהכול</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>מנהל מערכת</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>מנהל</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>מפעיל</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>קבלת רשימת המשתמשים נכשלה.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>המשתמש נמחק ממסוף אחר.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>לחץ פעמיים כדי לשנות</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>הנתב שומר את כתובת הדואר האלקטרוני המאוחסנת: ניתן לשנות כתובת, אך לא להסיר אותה.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>כתובת הדואר האלקטרוני אינה חוקית.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>שם המשתמש לא יכול להיות ריק, ויכול להכיל רק אותיות, ספרות והתווים _, -, ., @. הוא לא יכול להיות מורכב מספרות בלבד.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>הסיסמאות שהזנת אינן תואמות.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>הסיסמה לא יכולה להיות ארוכה מ-%n תו.</numerusform>
            <numerusform>הסיסמה לא יכולה להיות ארוכה מ-%n תווים.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>הסיסמה לא יכולה להיות קצרה מ-%n תו.</numerusform>
            <numerusform>הסיסמה לא יכולה להיות קצרה מ-%n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>הסיסמה שהזנת אינה עומדת בדרישות האבטחה!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>הסיסמה חייבת להכיל אותיות קטנות וגדולות וספרות, ולא להיות קצרה מ-%n תו.</numerusform>
            <numerusform>הסיסמה חייבת להכיל אותיות קטנות וגדולות וספרות, ולא להיות קצרה מ-%n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>האם ברצונך להזין סיסמה אחרת?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>שגיאה פנימית לא ידועה בעת יצירה או שינוי של משתמש.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>שם המשתמש שהזנת כבר קיים.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>איפוס האימות הדו-שלבי יוציא אותך מכל ההפעלות ויחייב אותך להירשם מחדש בכניסה הבאה. להמשיך?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>איפוס האימות הדו-שלבי יוציא משתמש זה מכל ההפעלות ויחייב אותו להירשם מחדש בכניסה הבאה. להמשיך?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>האסימון של ההפעלה הנוכחית שלך.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>זהו האסימון של ההפעלה הנוכחית שלך. ביטולו ינתק אותך. להמשיך?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>האם אתה בטוח שברצונך להוציא משתמש זה מהפעלה זו?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>האם אתה בטוח שברצונך להוציא משתמש זה מכל ההפעלות?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>הדף הקודם</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>הדף הבא</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>פריטים בדף:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>קבלת רשימת המשתמשים נכשלה.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n משתמש</numerusform>
            <numerusform>%n משתמשים</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>לא ניתן למחוק משתמש מובנה.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>האם אתה בטוח שברצונך למחוק את המשתמש &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>קבלת רשימת המרחבים נכשלה.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>המרחב נמחק ממסוף אחר.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>קבלת רשימת המשתמשים נכשלה.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>שם המרחב לא יכול להיות ריק.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>מרחב בשם שצוין כבר קיים.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>המרחב שונה ממסוף אחר. הרשימות מתרעננות - בדוק את השינויים ושמור שוב.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>האם אתה בטוח שברצונך להסיר את המארח מהמרחב?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>מאפייני מרחב</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>הערה:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>גישה</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>משתמשים זמינים</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>הדף הקודם</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>הדף הבא</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>הענק גישה למשתמש שנבחר</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>בטל את הגישה של המשתמש שנבחר</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>משתמשים עם גישה</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>מארחים</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>מארחים לא משויכים</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>העבר את המארח שנבחר למרחב</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>הסר את המארח שנבחר מהמרחב</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>מארחים במרחב</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>הסקריפט פועל...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>הסקריפט הסתיים.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>חיפוש...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>כתובת / מזהה</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>קבוצה</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>הערה</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>הדף הקודם</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>הדף הבא</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>נתב</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln תוצאה</numerusform>
            <numerusform>%Ln תוצאות</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>מחפש…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>יותר מ-%L1 תוצאות</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>צג %1 (ראשי)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>צג %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>שולחן העבודה המלא</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>ממתין להמשך</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>ממתין להשהיה</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>ממתין להפעלה</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>ממתין לעצירה</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>נעצר</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>הפעלה אוטומטית</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>הפעלה לפי דרישה</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>הפעלה בעת האתחול</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>הפעלה על-ידי המערכת</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>שולחן עבודה</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>מידע מערכת</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ&apos;אט</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>מסוף</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>יש בהגדרות שינויים שלא נשמרו. להתקין את העדכון בלי לשמור?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>שפה:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>ערכת נושא:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>שם תצוגה בעת חיבור:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>הזן שם או השאר את השדה ריק</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>בקש אישור בעת סגירת היישום</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>נתב</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>נתוני הנתב פגומים. הזן אותם מחדש.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>שם מארח או כתובת IP</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>רמת גישה:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>סנכרן נתונים</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>אפס סנכרון...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>שרת Proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>סוג:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>יציאה:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>גיבוי</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>צור גיבויים בעת הפעלת היישום</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>תיקייה:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>שמור גיבויים למשך:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>אבטחה</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>נעל לאחר חוסר פעילות:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>בטל נעילה אוטומטית בעת ההפעלה</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>שנה סיסמה ראשית...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>שמור הגדרות</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>מחבר MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>אפשר שימוש ב-MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>הוסף פקודה זו לשרתי ה-MCP של יישום הבינה המלאכותית:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>סוגי הפעלות מותרים</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>פעולות</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>אשר פעולות באופן אוטומטי</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>אפשר כניסה עם אישורים שמורים</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>בדוק אם יש עדכונים בעת ההפעלה</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>ערוץ עדכונים:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>שרת עדכונים:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>מפתח ציבורי:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>שנה שרת עדכונים...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>בדוק אם יש עדכונים</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>יש בהגדרות שינויים שלא נשמרו. לסגור את הכרטיסייה בלי לשמור?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>שבוע אחד</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>שבועיים</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>חודש אחד</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 חודשים</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>שנה אחת</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>מנהל מערכת</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>מנהל</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>מפעיל</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>אל תנעל</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>דקה אחת</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 דקות</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 דקות</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 דקות</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>שעה אחת</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>ללא Proxy</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>בחר נתיב</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>שמירת ההגדרות נכשלה.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>השפה החדשה תוחל לאחר הפעלה מחדש של היישום.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>קריאת הנתב נכשלה.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>הוזנה כתובת נתב לא חוקית.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>שם המשתמש לא יכול להיות ריק, ויכול להכיל רק אותיות, ספרות והתווים _, -, .</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>הסיסמה לא יכולה להיות ריקה.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>שמירת הנתב נכשלה.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>הנתונים המסונכרנים של התקן זה יישלחו לאחסון של החשבון &quot;%1&quot;. להמשיך?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>הנתונים המסונכרנים בנתב ובהתקנים האחרים של החשבון יוחלפו בנתונים של התקן זה. לאפס את הסנכרון?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>איפוס הסנכרון נכשל.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>ביטול נעילה אוטומטי</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>הזן את הסיסמה הראשית כדי לבטל את נעילת היישום באופן אוטומטי בעת ההפעלה.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>סיסמה ראשית לא חוקית.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>לא ניתן לבטל את נעילת מסד הנתונים.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>לא ניתן להפעיל ביטול נעילה אוטומטי.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>שינוי סיסמה ראשית</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>הזן את הסיסמה הנוכחית ובחר סיסמה חדשה.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>הסיסמה הנוכחית אינה חוקית.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>חלק מהרשומות במסד הנתונים פגומות. תקן או מחק אותן ונסה שוב.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>לא ניתן לשנות את הסיסמה.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>ההגדרות יוחלו לאחר הפעלה מחדש של היישום.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>יציב</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>בטא</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>אלפא</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>לא ניתן לקרוא את הגדרות ה-Proxy.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>הוזנה כתובת Proxy לא חוקית.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>מקומי</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>קריאת הנתונים נכשלה. ייתכן שהרשימה אינה עדכנית.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>הסיסמה לא יכולה להיות קצרה מ-%n תו.</numerusform>
            <numerusform>הסיסמה לא יכולה להיות קצרה מ-%n תווים.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>הסיסמה לא יכולה להיות ארוכה מ-%n תו.</numerusform>
            <numerusform>הסיסמה לא יכולה להיות ארוכה מ-%n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>הסיסמה שהזנת אינה עומדת בדרישות האבטחה!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>הסיסמה חייבת להכיל אותיות קטנות וגדולות וספרות, ולא להיות קצרה מ-%n תו.</numerusform>
            <numerusform>הסיסמה חייבת להכיל אותיות קטנות וגדולות וספרות, ולא להיות קצרה מ-%n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>האם ברצונך להזין סיסמה אחרת?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>האם אתה בטוח שברצונך למחוק את הקבוצה &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>לא ניתן להסיר את הקבוצה</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>שינוי סיסמה</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>משנה את הסיסמה. ממתין לכניסה מחדש של ההפעלה...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>העברת הקבוצה נכשלה.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>קבוצה בשם זה כבר קיימת בקבוצת האב שנבחרה.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>מארח בשם זה כבר קיים בקבוצה שנבחרה.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>העברת המארח לקבוצה שנבחרה נכשלה.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n מהמארחים שנבחרו לא הועבר כי מארחים באותם שמות כבר קיימים בקבוצה שנבחרה.</numerusform>
            <numerusform>%n מהמארחים שנבחרו לא הועברו כי מארחים באותם שמות כבר קיימים בקבוצה שנבחרה.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>העברת %n מהמארחים שנבחרו נכשלה.</numerusform>
            <numerusform>העברת %n מהמארחים שנבחרו נכשלה.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>העברת המארחים לקבוצה שנבחרה נכשלה.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>הנתב שלח %1 מרחבים; מוצגים רק %2 הראשונים.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>הנתב שלח %1 קבוצות של המרחב &quot;%2&quot;; מוצגות רק %3 הראשונות.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>העברת מארחים</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>הועברו %1 מתוך %2 מארחים...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>ההעברה בוטלה.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln מהמארחים שנבחרו הועבר.</numerusform>
            <numerusform>%Ln מהמארחים שנבחרו הועברו.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>המרחבים של הנתב מכילים בסך הכול יותר מ-%1 קבוצות; הקבוצות של %2 מרחבים אינן מוצגות במלואן.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>נתב</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>יומן גישה</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>לקוחות</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>מארחים מאושרים</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>תמיכה מהירה</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>ממסרים</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>מארחים לא מאושרים</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>משתמשים</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>סטטיסטיקה</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>מפרסם</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>חפש ב-Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>שם התהליך</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>פרוטוקול</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>כתובת מקומית</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>יציאה מקומית</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>כתובת מרוחקת</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>יציאה מרוחקת</translation>
    </message>
    <message>
        <source>State</source>
        <translation>מצב</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>ספק מנהל ההתקן</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>מזהה התקן</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>חפש ב-Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>טבלה</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>סוג הפעלה</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>קובץ הפעלה</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>ראשון</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>אחרון</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>סוג האירועים</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>רמה</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>מזהה אירוע</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>מקור</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>נתיב הקובץ</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>מספר נעילות</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>זיכרון</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>מזהה הפעלה</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>נתיב</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>יעד</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>מסכה</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>שער</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>מדד</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>סוג הפעלה</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>קובץ הפעלה</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>העתק שורה</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>העתק ערך</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>שמור (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפס</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>הדפס (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענן</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>רענן (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>קובץ HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>קובץ HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>שמירת הקובץ נכשלה: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>סיכום</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>חומרה</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>מעבד</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>התקנים</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>כוננים</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>מתאמי וידאו</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>צגים</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>מדפסות</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>אפשרויות צריכת חשמל</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>תוכנה</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>יישומים</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>מנהלי התקנים</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>שירותים</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>תהליכים</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>רישיונות</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>מתאמי רשת</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>ניתובים</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>חיבורים</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>שיתופי רשת</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>קבצים פתוחים</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>משתני סביבה</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>יומני אירועים</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>משתמשים</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>קבוצות משתמשים</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>המארח שלח רשימה של יותר מ-%1 פריטים; מוצגים רק %1 הראשונים.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>המארח שלח רשימות של יותר מ-%1 פריטים; מכל אחת מוצגים רק %1 הראשונים.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>המארח שלח רשימות ארוכות ממה שדף זה שומר; מכל אחת מוצגים רק הפריטים הראשונים.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>המארח שלח טקסט ארוך מ-%1; מוצגת רק תחילתו.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>המארח שלח %1 טקסטים ארוכים מ-%2; מכל אחד מוצגת רק תחילתו.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>מאפייני המעבד</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>מטמונים</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>ערכת הוראות</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>תכונות אבטחה</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>תכונות ניהול צריכת חשמל</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>תכונות וירטואליזציה</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>תכונות אחרות</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>מארזים</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>ליבות פיזיות</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>ליבות לוגיות</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>מטמון נתונים L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>מטמון הוראות L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>מטמון L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>אסוציאטיביות</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>אסוציאטיבי לחלוטין</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 דרכים</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>גודל שורה</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 בתים</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>ערכות</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>משותף על-ידי</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 הליכים</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>מאפייני DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>לוח אם</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>מארז</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>מעבדים</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>מטמונים</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>מחברי יציאות</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>חריצי מערכת</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>התקנים מובנים</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>מחרוזות OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>אפשרויות תצורה</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>מערכי זיכרון</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>התקני זיכרון</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>שגיאות זיכרון</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>כתובות מערכי זיכרון</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>כתובות התקני זיכרון</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>חיישני מתח</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>התקני קירור</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>חיישני טמפרטורה</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>חיישני זרם</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>אתחול המערכת</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>מידע נוסף</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>התקן TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>מידע נוסף על המעבד</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>מלאי קושחה</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>שונות</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>לוח %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>מארז %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>מעבד %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>מטמון L%1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>יציאה %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>חריץ %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>התקן %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>מערך %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>רשומה %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>טווח %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>חיישן %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>רשומה %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>קושחה %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>ספק</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>תאריך הפצה</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>גודל ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>מהדורה</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>מהדורת קושחה</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>מאפיינים</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>יצרן</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>מוצר</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>תג נכס</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>מיקום במארז</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>לוח מארח</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>דורש לוח בת</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>נשלף</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>ניתן להחלפה</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>ניתן להחלפה חמה</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>תכונות</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>קיימת נעילה</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>מספר SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>מצב באתחול</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>מצב ספק הכוח</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>מצב תרמי</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>מצב אבטחה</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>גובה</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>כבלי חשמל</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>מותקן</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>משפחה</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>ייעוד השקע</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>שקע</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>סוג שקע</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>מתח</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>שעון חיצוני</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>מהירות מרבית</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>מהירות נוכחית</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>מספר ליבות</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>ליבות מופעלות</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>מספר הליכים</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>הליכים מופעלים</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>מק&quot;ט</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>תומך 64 סיביות</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>מרובה ליבות</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>הליך חומרה</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>הגנת הרצה</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>וירטואליזציה משופרת</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>בקרת צריכת חשמל/ביצועים</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>רמה</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>גודל מותקן</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>גודל מרבי</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>מיקום</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>מצב פעולה</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>סוג SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>סוגי SRAM נתמכים</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>סוג תיקון שגיאות</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>אסוציאטיביות</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>בשקע</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>סוג יציאה</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>מזהה פנימי</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>סוג מחבר פנימי</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>מזהה חיצוני</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>סוג מחבר חיצוני</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>ייעוד</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>רוחב אפיק הנתונים</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>שימוש נוכחי</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>כתובת אפיק</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>מסופק 5 V</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>מסופק 3.3 V</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>משותף</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>אות PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>חיבור חם</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>אות SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>פיצול (Bifurcation)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>מופע סוג</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>מחרוזת %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>אפשרות %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>שימוש</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>תיקון שגיאות</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>קיבולת מרבית</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>מספר התקנים</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>בנק</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>פרטי סוג</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>גורם צורה</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>טכנולוגיה</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>מהירות מוגדרת</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>רוחב כולל</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 סיביות</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>רוחב נתונים</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>דרגה</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>מתח מזערי</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>מתח מרבי</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>מתח מוגדר</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>גרסת קושחה</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>גודל לא נדיף</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>גודל נדיף</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>גודל מטמון</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>גודל לוגי</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>גרעיניות</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>תסמונת ספק</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>כתובת מערך זיכרון</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>כתובת התקן</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>רזולוציה</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 בתים</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>מערך</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>כתובת התחלה</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>כתובת סיום</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>רוחב מחיצה</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>התקן</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>מיקום שורה במחיצה</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>מיקום שזירה</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>עומק נתונים שזורים</translation>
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
        <translation>ערך נקוב</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>ערך מרבי</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>ערך מזערי</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>סבולת</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>דיוק</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>קבוצת יחידות קירור</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>מהירות נקובה</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 סל&quot;ד</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>מצב אתחול</translation>
    </message>
    <message>
        <source>String</source>
        <translation>מחרוזת</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>ידית מופנית</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>היסט מופנה</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>מזהה ספק</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>גרסת מפרט</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>ניתן להגדרה על-ידי קושחה</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>ניתן להגדרה על-ידי תוכנה</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>ניתן להגדרה על-ידי OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>מעבד</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>ארכיטקטורה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>תבנית גרסה</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>הגרסה הנמוכה ביותר הנתמכת</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>תבנית מזהה</translation>
    </message>
    <message>
        <source>State</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>גודל תמונה</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>ניתן לעדכון</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>מוגן מפני כתיבה</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>רכיב %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>רכיבים משויכים</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>גרסת SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>מבנים</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>גודל המבנים</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>ממתין להמשך</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>ממתין להשהיה</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>ממתין להפעלה</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>ממתין לעצירה</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>נעצר</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>הפעלה אוטומטית</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>הפעלה לפי דרישה</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>הפעלה בעת האתחול</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>הפעלה על-ידי המערכת</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>דגם</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>מהדורת קושחה</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>סוג אפיק</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>סוג מדיה</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>מצב מוצק</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>מסתובב</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>מהירות סיבוב</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 סל&quot;ד</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>גודל מטמון</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>נשלף</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>יישום</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>אבטחה</translation>
    </message>
    <message>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>ביקורת הצלחות</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>ביקורת כשלים</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>המארח שלח יותר אירועים מ-%1 שהתבקשו; מוצגים רק %1 הראשונים.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>בעלים</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>ארגון</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>מפתח מוצר</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>מזהה מוצר</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>גרסת רישיון</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>סוג רישיון</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>שדה לא ידוע</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>שם מלא</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>תיקיית בית</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>פג תוקף הסיסמה</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>הסיסמה אינה פגה לעולם</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>כניסה אחרונה</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>קבוצות</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>שם הצג</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>שם היצרן</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>מזהה הצג</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>גרסת EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>תאריך ייצור</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>שבוע %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>גאמה</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>גודל תמונה</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 ס&quot;מ</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>גודל אלכסון</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>רזולוציה</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>תדר אופקי</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>תדר אנכי</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>שעון פיקסלים</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>שעון פיקסלים מרבי</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>סוג אות כניסה</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>תכונות נתמכות</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>מצבי וידאו נתמכים</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>אנלוגי</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>דיגיטלי</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>שם המתאם</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>סוג ממשק</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>מהירות חיבור</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>כתובת MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP מופעל</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>שרת DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>שרת DHCP מס&apos; %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>כתובת מס&apos; %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>שער</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>שער מס&apos; %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>נתיב מקומי</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>שימושים נוכחיים</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>מספר שימושים מרבי</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>ללא הגבלה</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>שם ההתקן</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>יצרן</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>תאריך ייצור</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>מזהה ייחודי</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>קיבולת מתוכננת</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>קיבולת בטעינה מלאה</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>בלאי</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>קיבולת נוכחית</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>מתח</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>בטעינה</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>קריטי</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>בפריקה</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>מחובר לחשמל</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>State</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>מקור מתח</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>מצב הסוללה</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>אחוז סוללה</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>זמן פעולה בסוללה מלאה</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>זמן סוללה שנותר</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>סוללה מס&apos; %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>סוללת DC</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>חשמל AC</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>High</source>
        <translation>גבוה</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>נמוך</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>אין סוללה</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>מנהל התקן</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>משותף</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>שם שיתוף</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>מספר עבודות</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>תהליך לא ידוע</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>תהליך סרק של המערכת</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>ממתין להמשך</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>ממתין להשהיה</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>ממתין להפעלה</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>ממתין לעצירה</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>נעצר</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>הפעלה אוטומטית</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>הפעלה לפי דרישה</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>הפעלה בעת האתחול</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>הפעלה על-ידי המערכת</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>תכונה</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>הגרוע ביותר</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>סף</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>ערך גולמי</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>נתוני תקינות</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>תכונה לא ידועה</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>תקין. עבר תמיד</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>תקין. הערך תקין</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>אזהרה. ערך טרום-כשל</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>אזהרה. הערך אינו תקין</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>הקיבולת הרזרבית נמוכה מהסף</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>הטמפרטורה מחוץ לטווח הפעולה</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>האמינות ירדה</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>המדיה במצב קריאה בלבד</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>התקן הגיבוי של הזיכרון הנדיף נכשל</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>אזור הזיכרון הקבוע אינו אמין</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>אזהרה קריטית</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>חיישן טמפרטורה %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>רזרבה זמינה</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>סף רזרבה זמינה</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>אחוז שימוש</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>נתונים שנקראו</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>נתונים שנכתבו</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>פקודות קריאה של המארח</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>פקודות כתיבה של המארח</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>זמן עסוק של הבקר</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>מחזורי הפעלה</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>זמן פעולה</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>כיבויים לא בטוחים</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>שגיאות מדיה</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>רשומות ביומן השגיאות</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>זמן בטמפרטורת אזהרה</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>זמן בטמפרטורה קריטית</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>תחום</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>קבוצת עבודה</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>זמן פעולה רציף</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>מחשב</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>גרסת המארח</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>גרסת הלקוח</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>גרסת הנתב</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>מידע Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>ארכיטקטורה</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>מפתח רישיון</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>תאריך התקנה</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>משתמש אחרון</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>יצרן</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>דגם</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>לוח אם</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>ספק</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>מארזים</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>ליבות</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>הליכים</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>מעבד</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>מותקן</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>זיכרון</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 פנוי)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>כוננים לוגיים</translation>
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
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>מחרוזת המתאם</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>מחרוזת BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>סוג שבב</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>סוג DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>מיקום</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>אפיק %1, התקן %2, פונקציה %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>גודל זיכרון</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>זיכרון בשימוש</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>גודל זיכרון משותף</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>זיכרון משותף בשימוש</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>תדר זיכרון</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>תאריך מנהל ההתקן</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>גרסת מנהל ההתקן</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>ספק מנהל ההתקן</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>מודל מנהל ההתקן</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>טמפרטורה מרבית</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>מהירות מאוורר</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 סל&quot;ד</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>מהירות מאוורר מרבית</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>צריכת חשמל</translation>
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
        <translation>מידע מערכת</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>מנהל המשימות</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>תהליכים</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>מזהה תהליך</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>מזהה הפעלה</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>מעבד</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>זיכרון (ערכת עבודה פרטית)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>זיכרון (ערכת עבודה)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>זיכרון (שיא ערכת עבודה)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>זיכרון (שינוי ערכת עבודה)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>הליכים</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>נתיב תמונה</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>סיים משימה</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>שירותים</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>סוג הפעלה</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>משתמשים</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>שם הלקוח</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>שם ההפעלה</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>התנתק</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>התנתק</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>התחל</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>עצור</translation>
    </message>
    <message>
        <source>High</source>
        <translation>גבוהה</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>בינונית</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>נמוכה</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>רענן</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושהית</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>תהליכים: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>עומס מעבד: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>זיכרון פיזי: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>האם אתה בטוח שברצונך לסיים את התהליך &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>האם אתה בטוח שברצונך לנתק את ההפעלה של המשתמש &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>האם אתה בטוח שברצונך לסיים את ההפעלה של המשתמש &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>מהירות עדכון</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>הפרה של פרוטוקול התקשורת.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>שם משתמש או סיסמה שגויים.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>שגיאת הצפנה (הצפנת ההודעה או פענוחה נכשלו).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>סוג ההפעלה שצוין אינו מותר למשתמש.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>גרסת היישום שאליו אתה מתחבר נמוכה מהגרסה המזערית הנתמכת.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>אירעה שגיאת רשת (לדוגמה, כבל הרשת נותק בטעות).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>החיבור נדחה על-ידי העמית (או שתם הזמן הקצוב).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>המארח המרוחק סגר את החיבור.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>כתובת המארח לא נמצאה.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>תם הזמן הקצוב לפעולת השקע.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>הכתובת שצוינה כבר בשימוש והוגדרה כבלעדית.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>הכתובת שצוינה אינה שייכת למארח.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>שרת ה-Proxy דורש אימות או שהאישורים שגויים.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>שרת ה-Proxy דחה את החיבור או שלח תגובה לא חוקית.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>שרת ה-Proxy לא הצליח להתחבר למארח היעד.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>אירעה שגיאה לא ידועה.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>שעת הפעלת השירות</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>הפעלות השירות ב-7 ימים</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>עדכונים</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>ערוץ עדכונים</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>שרת עדכונים</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>עדכונים אוטומטיים</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>מופעלים</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבתים</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>תדירות בדיקת העדכונים</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>בדיקת העדכונים האחרונה</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>תוצאת בדיקת העדכונים האחרונה</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>חיבורים</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>חיבור נכנס אחרון</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>כניסות מוצלחות ב-7 ימים</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>כניסות מוצלחות מאז הפעלת השירות</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>כניסות כושלות ב-7 ימים</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>כניסות כושלות מאז הפעלת השירות</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>נתב</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>חיבורים ב-7 ימים</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>חיבורים מאז הפעלת השירות</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>משתמשים</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>סך כל המשתמשים</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>משתמשים מופעלים</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>אבטחה</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>הגנת ההגדרות בסיסמה</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>מופעלת</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>מושבתת</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 או יותר</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>פעם ביום</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>פעם בשבוע</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>פעם בחודש</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>כל %n יום</numerusform>
            <numerusform>כל %n ימים</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>יציב</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>בטא</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>אלפא</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>אין עדכונים</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>הבדיקה נכשלה</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>חבילה לא נתמכת</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ההורדה נכשלה</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>חבילה פגומה</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>ההתקנה נכשלה</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>ההתקנה התחילה</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>ההתקנה הצליחה</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
</context>
<context>
    <name>TempHostListModel</name>
    <message>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>שם המחשב</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>שעת החיבור</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכול</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>הזן את שם המשתמש והסיסמה שלך כדי לבצע אימות במחשב המרוחק.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>האימות נכשל.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>שם משתמש או סיסמה לא חוקיים.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>אימות דו-שלבי</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>הזן את הקוד בן 6 הספרות מיישום המאמת שלך.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>הקוד הקודם לא התקבל.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>הפעלת אימות דו-שלבי</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>פתח יישום מאמת TOTP (Google Authenticator, Microsoft Authenticator או כל חלופה תואמת) והוסף חשבון חדש על-ידי סריקת קוד ה-QR שלהלן. אם סריקת QR אינה זמינה, הקלד במקום זאת את מפתח ההגדרה ביישום.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>מפתח הגדרה:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>הזן את הקוד בן 6 הספרות שמוצג ביישום כדי לאשר:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>הקוד הקודם לא התקבל.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>ביטול נעילה</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>צור מסד נתונים</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>שנה שם מסד נתונים</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>מחק מסד נתונים</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>אישור סיסמה</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>פתיחת מסד נתונים</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>מסד הנתונים כבר פתוח.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>הסיסמה הראשית של מסד נתונים זה לא הוגדרה.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>מסד הנתונים פתוח בחלון אחר. סגור אותו כדי לשנות את שם מסד הנתונים.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>הזן את השם החדש של מסד הנתונים.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>מסד הנתונים פתוח בחלון אחר. סגור אותו כדי למחוק את מסד הנתונים.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>מסד הנתונים &quot;%1&quot; יימחק עם כל הרשומות וההגדרות שלו.
למחוק את מסד הנתונים?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>לא ניתן להעביר את מסד הנתונים לאשפה. למחוק אותו לצמיתות?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>לא ניתן למחוק את מסד הנתונים.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>מסד נתונים מס&apos; 1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>לא ניתן לפתוח את מסד הנתונים.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>סיסמה ראשית לא חוקית.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>לא ניתן לבטל את נעילת מסד הנתונים.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>הסיסמאות אינן תואמות.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>לא ניתן ליצור את מסד הנתונים.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>לא ניתן לשנות את שם מסד הנתונים.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>הזן את הסיסמה הראשית כדי לבטל את נעילת מסד הנתונים.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>הסיסמה הראשית של מסד נתונים זה נשמרה במחשב זה.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>הזן את השם ואת הסיסמה הראשית של מסד הנתונים החדש.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>מסד נתונים ללא שם</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (פתוח)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>השם לא יכול להיות ריק.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>השם ארוך מדי. האורך המרבי של השם הוא %n תו.</numerusform>
            <numerusform>השם ארוך מדי. האורך המרבי של השם הוא %n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>מסד נתונים בשם זה כבר קיים.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>בודק אם יש עדכונים</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>גרסה נוכחית:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>גרסה זמינה:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>כתובת URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>תיאור העדכון:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>הורדת העדכון מתבצעת...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>עדכן עכשיו!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>מקבל מידע...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>התקן את העדכון בעצמך: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>עדכון יורד. בסיום ההורדה, היישום ייסגר באופן אוטומטי.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>כל ההפעלות המחוברות יסתיימו. לא תוכל ליצור חיבור עד שהעדכון יושלם.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>כל הנתונים שלא נשמרו יאבדו.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>להמשיך?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>אין עדכונים זמינים.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>שגיאה באחזור פרטי העדכון.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>אירעה שגיאה בעת הורדת העדכון: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>הקובץ שהורד פגום.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>אירעה שגיאה בעת התקנת העדכון.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>מתקין את העדכון. המתן.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>מוריד את העדכון</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>שרת עדכונים</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>שרת עדכונים:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>מפתח ציבורי:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>אם לא צוין שרת עדכונים, ייעשה שימוש בשרת ברירת המחדל. אם לא צוין מפתח ציבורי, ייעשה שימוש במפתח המובנה.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>הוזנה כתובת שרת עדכונים לא חוקית.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>הזן את כתובת שרת העדכונים.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>הוזן מפתח ציבורי לא חוקי.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>שמירת שרת העדכונים נכשלה.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;אין משתמש&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>פעילה</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>מחוברת</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>שאילתת חיבור</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>צל</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>מנותקת</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>במצב סרק</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>האזנה</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>מושבתת</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>אתחול</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>מנהל מערכת</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>מנהל</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>מפעיל</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>סוגי הפעלות</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>לא ניתן ליצור את התיקייה עבור ההקלטה.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>לא ניתן ליצור את הקובץ עבור ההקלטה.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>אירעה שגיאה בעת כתיבת ההקלטה.</translation>
    </message>
</context>
</TS>
