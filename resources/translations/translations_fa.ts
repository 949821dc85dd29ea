<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Copyright © 2026 توسعه‌دهندگان Fyrel Client</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>اطلاعات سرویس</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>کمک مالی!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>نگارش: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client نرم‌افزاری آزاد است که تحت پروانه عمومی همگانی گنو نسخه ۳ منتشر شده است.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>رونوشتی از پروانه را می‌توانید از اینجا دریافت کنید:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>ترجمه پروانه GNU GPL را نیز می‌توانید از اینجا دریافت کنید:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>پیوندها</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>صفحه خانگی:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>صفحه GitHub:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>توسعه‌دهندگان</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>مترجمان</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>اجزای شخص ثالث</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>گرافیک و تصاویر</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>نمادها از %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>توسعه‌دهندگان Fyrel Client</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>مسیر: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>پوشه گزارش‌ها: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>فایل گزارش: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>اطلاعات ساخت</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>شاخه Git: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>کامیت Git: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>کامپایل</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>تاریخ کامپایل: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>زمان کامپایل: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>مشکلات شناسایی‌شده</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>مشکلی شناسایی نشد</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>اطلاعات نگارش</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>User</source>
        <translation>کاربر</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>نوع نشست</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>نشانی کارخواه</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>رایانه کارخواه</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>نگارش کارخواه</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>سیستم‌عامل کارخواه</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>شناسه میزبان</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>رایانه میزبان</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>نشانی میزبان</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>مسیر نادرستی برای پوشه وارد شده است.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>پوشه خانگی</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>میزکار</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>بارگیری‌ها</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>تصاویر</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>اسناد</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>دوربین</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>حافظه داخلی</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>کارت SD</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>دیسک‌گردان نوری</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>درایو جداشدنی</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>درایو ثابت</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>درایو شبکه</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>درایو RAM</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>پوشه میزکار</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>پوشه ریشه</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>پوشه بارگیری‌ها</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>پوشه تصاویر</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>پوشه اسناد</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>پوشه دوربین</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>درایو ناشناخته</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>رایانه</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>گذرواژه نمی‌تواند کوتاه‌تر از %n نویسه باشد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>گذرواژه واردشده الزامات امنیتی را برآورده نمی‌کند!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>گذرواژه باید شامل حروف کوچک و بزرگ و اعداد باشد و نباید کوتاه‌تر از %n نویسه باشد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>آیا می‌خواهید گذرواژه دیگری وارد کنید؟</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>مجوزدهی</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>نام کاربری و گذرواژه را وارد کنید</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>اتصال با گذرواژه یک‌بارمصرف</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>استفاده از اعتبارنامه‌های ذخیره‌شده</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>اعتبارنامه:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>ذخیره اطلاعات ورود</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>گذرواژه نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>نام کاربری نمی‌تواند خالی باشد.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>گفتگوی Fyrel</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>ارسال پیام</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ابزارها</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>ذخیره گفتگو...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>پاک کردن گفتگو</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>کاربر %1 به گفتگو پیوست (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>کاربر %1 گفتگو را ترک کرد (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 در حال نوشتن است...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>کاربر %1 وارد نشده است (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>کاربر %1 وارد شده است (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>هیچ کاربر متصلی وجود ندارد (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>پیام بیش از حد طولانی است. بیشینه طول پیام %n نویسه است.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ذخیره فایل</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>فایل‌های TXT (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>باز کردن فایل برای نوشتن ممکن نشد.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>نوشتن فایل ممکن نیست.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>ایجاد نسخه پشتیبان در پوشه «%1» ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>ایجاد نسخه پشتیبان ممکن نیست. برخی رکوردهای پایگاه داده آسیب دیده‌اند. آن‌ها را اصلاح یا حذف کنید.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>ایجاد نسخه پشتیبان ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>انتقال دفترچه نشانی به قالب جدید ممکن نیست. دفترچه نشانی قدیمی تغییری نمی‌کند و در راه‌اندازی بعدی دوباره تلاش می‌شود. جزئیات در گزارش آمده است.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>نمایش پنجره انتخاب پایگاه داده.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>باز کردن نمایشگر ممکن نیست. Fyrel Client به یک نشست میزکار گرافیکی نیاز دارد.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>نام رایانه</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>نشانی IP</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>زمان اتصال</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>معماری</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>سیستم‌عامل</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>مسیریاب مشخص‌شده در دسترس نیست.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>داده‌های مسیریاب آسیب دیده‌اند. مسیریاب را ویرایش کرده و داده‌ها را دوباره وارد کنید.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>مسیریاب مشخص‌شده آفلاین است.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>در حال درخواست اتصال به میزبان...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>پیشنهاد اتصال دریافت شد.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>خطا در درخواست اتصال از طریق مسیریاب.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>نشست آغاز شد.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>در حال اتصال به میزبان %1...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>در حال اتصال به میزبان %1:%2...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>میزبان هنوز در دسترس نیست. در انتظار اتصال دوباره...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>نگارش میزبان از نگارش کارخواه جدیدتر است (%1 &gt; %2). لطفاً برنامه را به‌روزرسانی کنید.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>مهلت انتظار برای اتصال دوباره به میزبان به پایان رسید.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>اعتبارنامه‌ها</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>نوع:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>نام نمایشی</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>نام نمی‌تواند خالی باشد.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>نام بیش از حد طولانی است. بیشینه طول نام %n نویسه است.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>نام کاربری نامعتبر است.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>نام کاربری نمی‌تواند خالی باشد و فقط می‌تواند شامل حروف الفبا، اعداد و نویسه‌های «_»، «-» و «.» باشد.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>گذرواژه نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>نام کاربری را وارد کنید، برای نمونه %1. در رایانه‌ای که عضو دامنه است، این یک حساب دامنه است.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>برای حسابی از دامنه دیگر، دامنه را اضافه کنید، برای نمونه %1 یا %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>برای حساب محلی در رایانه‌ای که عضو دامنه است، %1 را پیش از نام اضافه کنید، برای نمونه %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>اعتبارنامه‌های Fyrel</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>اعتبارنامه‌های سیستم‌عامل</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>افزودن اعتبارنامه</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>ویرایش اعتبارنامه</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>افزودن اعتبارنامه ممکن نیست</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>تغییر اعتبارنامه ممکن نیست</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>خواندن اعتبارنامه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>اعتبارنامه‌ها آسیب دیده‌اند. آن‌ها را دوباره وارد کنید.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>برون‌بری اعتبارنامه‌ها</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>اعتبارنامه‌هایی را که می‌خواهید برون‌بری کنید انتخاب کرده و یک گذرواژه وارد کنید. فایل رمزگذاری می‌شود و برای درون‌ریزی آن همین گذرواژه لازم خواهد بود.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>انتخاب همه</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>لغو انتخاب همه</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>خواندن اعتبارنامه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>اعتبارنامه‌های Fyrel (*.fyrel-credentials);;همه فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>برون‌بری با موفقیت انجام شد.
اعتبارنامه‌های برون‌بری‌شده: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>نوشتن فایل ممکن نیست.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>برون‌بری اعتبارنامه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>در حال خواندن اعتبارنامه‌ها...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>در حال نوشتن فایل اعتبارنامه...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>درون‌ریزی اعتبارنامه‌ها</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>یک فایل انتخاب کنید، گذرواژه‌ای را که با آن برون‌بری شده وارد کنید و آن را باز کنید. اعتبارنامه‌های علامت‌خورده درون‌ریزی می‌شوند و موارد موجود جایگزین خواهند شد.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>فایل:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>انتخاب همه</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>لغو انتخاب همه</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>خواندن فایل ممکن نیست.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>این فایل، فایل اعتبارنامه معتبری نیست.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>نگارش قالب فایل پشتیبانی نمی‌شود.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>رمزگشایی فایل با گذرواژه مشخص‌شده ممکن نیست.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>درون‌ریزی اعتبارنامه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>درون‌ریزی</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>اعتبارنامه‌های Fyrel (*.fyrel-credentials);;همه فایل‌ها (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>موجود</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>نوشتن اعتبارنامه «%1» ممکن نیست. درون‌ریزی متوقف شد.
اعتبارنامه‌های افزوده‌شده: %2
اعتبارنامه‌های جایگزین‌شده: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>درون‌ریزی با موفقیت انجام شد.
اعتبارنامه‌های افزوده‌شده: %1
اعتبارنامه‌های جایگزین‌شده: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>در حال خواندن فایل اعتبارنامه...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>در حال درون‌ریزی اعتبارنامه‌ها...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>در حال درون‌ریزی اعتبارنامه‌ها: %1 از %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>درون‌ریزی لغو شد.
اعتبارنامه‌های افزوده‌شده: %1
اعتبارنامه‌های جایگزین‌شده: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>اعتبارنامه‌های سیستم‌عامل</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>اعتبارنامه‌های Fyrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>انتخاب نشده</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>ورود</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>گذرواژه فعلی:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>تأیید گذرواژه:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>گذرواژه جدید:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>گذرواژه فعلی را وارد کنید.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>گذرواژه نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>گذرواژه‌ها مطابقت ندارند.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>برون‌بری اعتبارنامه‌ها...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>درون‌ریزی اعتبارنامه‌ها...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>افزودن اعتبارنامه</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>ویرایش اعتبارنامه</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>حذف اعتبارنامه</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید اعتبارنامه «%1» را حذف کنید؟</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>حذف اعتبارنامه ممکن نیست.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>خواندن داده‌ها ناموفق بود. ممکن است فهرست به‌روز نباشد.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>قفل نوار ابزار</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>اندازه خودکار</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>اندازه خودکار پنجره</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>تمام‌صفحه</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>رفتن به حالت تمام‌صفحه یا بازگشت از آن</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>پیمایش خودکار</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>ارسال ترکیب کلیدها</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>ارسال Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>منوی پیشرفته</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>ذخیره تصویر صفحه...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ترمینال</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>انتقال فایل</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>مدیریت نیرو</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>خاموش کردن</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>راه‌اندازی دوباره</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>خروج کاربر</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل کردن</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>اطلاعات سیستم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>بستن نشست</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>هم‌اندازه کردن پنجره</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>کمینه کردن</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>کمینه کردن پنجره</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>آمار</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>راه‌اندازی دوباره (حالت امن)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>راه‌اندازی دوباره در حالت امن</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>چسباندن محتوای تخته‌برش به صورت کلیدزنی</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>گفتگو</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>شروع ضبط</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>مدیر وظایف</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ابزارها</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>ترکیب کلیدها</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>ارسال ترکیب کلید</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>تغییر نشست</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>انتخاب وضوح</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>اسکریپت‌ها</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>توقف ضبط</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>آیا مطمئن هستید که می‌خواهید رایانه دوردست را خاموش کنید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>آیا مطمئن هستید که می‌خواهید رایانه دوردست را دوباره راه‌اندازی کنید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>آیا مطمئن هستید که می‌خواهید رایانه دوردست را در حالت امن دوباره راه‌اندازی کنید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>آیا مطمئن هستید که می‌خواهید نشست کاربر را در رایانه دوردست پایان دهید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>آیا مطمئن هستید که می‌خواهید نشست کاربر را در رایانه دوردست قفل کنید؟</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>مقیاس</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>آیا مطمئن هستید که می‌خواهید «%1» را در رایانه دوردست اجرا کنید؟</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>منتظر میزبان بمانید</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>نشست %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>نشست %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>نشست توسط یک کاربر دوردست متوقف شد</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>نشست موقتاً در دسترس نیست</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>نشست برای همیشه در دسترس نیست</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>در انتظار تأیید ضبط صفحه توسط کاربر دوردست</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>صفحه دستگاه دوردست قفل است</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>خطا هنگام دریافت جریان ویدئو: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>نام کاربری یا گذرواژه نامعتبر است.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>گذرواژه منقضی شده است.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>حساب قفل شده است.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>حساب غیرفعال است.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ذخیره فایل</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>تصویر PNG (*.png);;تصویر BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>ذخیره تصویر ممکن نشد</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>اسکریپت</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>اجرای اسکریپت در رایانه دوردست ممکن نیست.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>اسکریپت دیگری در رایانه دوردست در حال اجراست. منتظر بمانید تا تمام شود و دوباره تلاش کنید.</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>دور انداختن</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>قطع</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نادیده گرفتن</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>بازگردانی پیش‌فرض‌ها</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>ذخیره همه</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>بله برای همه</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>خیر برای همه</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>با موفقیت انجام شد</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>هیچ کاربری وارد نشده است</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>درخواست نامعتبر</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>نام پوشه یا فایل نامعتبر</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>مسیر یافت نشد</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>مسیر از قبل وجود دارد</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>هیچ درایوی یافت نشد</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>دیسک پر است</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>دسترسی رد شد</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>باز کردن فایل برای خواندن ممکن نشد</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>ایجاد یا جایگزینی فایل ممکن نشد</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>نوشتن در فایل ممکن نشد</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>خواندن فایل ممکن نشد</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>درایو آماده نیست</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>کد خطای ناشناخته</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>یک مسیر در پوشه‌های انتخاب‌شده بیش از %L1 نویسه است.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>پوشه‌های انتخاب‌شده بیش از %L1 فایل و پوشه دارند.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>نام‌های موجود در پوشه‌های انتخاب‌شده روی هم بیش از %L1 نویسه است.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>تاریخ تغییر</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>نام نمی‌تواند شامل نویسه‌های %1 باشد.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>رفتن به پوشه والد (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>تازه‌سازی (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>پوشه جدید</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>ایجاد پوشه جدید</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>حذف موارد انتخاب‌شده (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ارسال</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>ارسال موارد انتخاب‌شده (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>دریافت فهرست درایوها ناموفق بود: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>دریافت فهرست فایل‌ها ناموفق بود: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>ایجاد پوشه ناموفق بود: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>تغییر نام مورد ناموفق بود: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 مورد انتخاب شده است</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;ارسال	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;حذف	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;ایجاد پوشه</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>نام پوشه نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>نام شامل نویسه‌های نامعتبر است.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>آیا مطمئن هستید که می‌خواهید موارد انتخاب‌شده را حذف کنید؟</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>حذف فایل‌ها</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>وظیفه فعلی:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>در حال ایجاد فهرست فایل‌های قابل حذف...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>در حال حذف:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>لغو حذف فایل‌ها.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>در حال حذف موارد.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>هنگام دریافت فهرست فایل‌ها خطایی رخ داد: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>حذف «%1» ناموفق بود: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>رد شدن</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>رد شدن از همه</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>قطع</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>انتقال فایل</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>وظیفه فعلی:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>در حال ایجاد فهرست فایل‌های قابل رونوشت...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>از:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>به:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>سرعت:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>مجموع:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>مورد:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>لغو انتقال فایل‌ها.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>در حال رونوشت موارد.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>رد شدن</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>رد شدن از همه</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>جایگزینی</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>جایگزینی همه</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>قطع</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>هنگام ساخت صف فایل‌ها برای رونوشت خطایی رخ داد</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>ایجاد پوشه «%1» ناموفق بود: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>ایجاد فایل «%1» ناموفق بود: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>باز کردن فایل «%1» ناموفق بود: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>نوشتن فایل «%1» ناموفق بود: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>فضای خالی کافی روی دیسک برای «%1» وجود ندارد</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>خواندن فایل «%1» ناموفق بود: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>نوع خطای ناشناخته هنگام رونوشت فایل‌ها</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>رایانه محلی</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>رایانه دوردست</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>خطای نشست: %1</translation>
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
            <numerusform>%n روز</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانیه</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>تیره</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>داده‌های مسیریاب آسیب دیده‌اند. مسیریاب را ویرایش کرده و داده‌ها را دوباره وارد کنید.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>دسترسی به میزبان از طریق مسیریاب است، اما هیچ مسیریابی تنظیم نشده است. یک مسیریاب اضافه کنید یا به جای شناسه میزبان، نشانی آن را وارد کنید.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>خواندن مسیریاب ناموفق بود.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>مسیریاب خاموش است. برای اتصال به این میزبان، آن را در تنظیمات مسیریاب روشن کنید.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>نشانی میزبان نادرست است.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>آنلاین</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آفلاین</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>شناسه میزبان</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>نام نمایشی</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>نام رایانه</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>فضا</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>سیستم‌عامل</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>معماری</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>آخرین اتصال</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>آخرین تغییر</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
</context>
<context>
    <name>HostTelemetryDialog</name>
    <message>
        <source>Telemetry</source>
        <translation>تله‌متری</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>میزبان هنوز تله‌متری گزارش نکرده است.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>خواندن تله‌متری میزبان ممکن نشد.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>تله‌متری میزبان در قالب جدیدتری است. برای مشاهده آن، کارخواه را به‌روزرسانی کنید.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>نام نمی‌تواند خالی باشد.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>نام بیش از حد طولانی است. بیشینه طول نام %n نویسه است.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>توضیح بیش از حد طولانی است. بیشینه طول توضیح %n نویسه است.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>نشانی میزبان نامعتبری وارد شده است.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>نام کاربری نمی‌تواند خالی باشد و فقط می‌تواند شامل حروف الفبا، اعداد و نویسه‌های «_»، «-» و «.» باشد.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>هم نام کاربری و هم گذرواژه را وارد کنید، یا هر دو را خالی بگذارید.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>گروه</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>گروه والد:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>نام نمایشی</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>توضیح:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>افزودن گروه</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>ویرایش گروه</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>خواندن گروه ناموفق بود.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>خواندن فهرست گروه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>محلی</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>گروهی با این نام در گروه والد انتخاب‌شده وجود دارد.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>افزودن گروه ممکن نیست</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>تغییر گروه ممکن نیست</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>خواندن داده‌ها ناموفق بود. ممکن است فهرست به‌روز نباشد.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>میزبان</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>گروه:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>نام نمایشی</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>نشانی / شناسه:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>نام میزبان، نشانی IP یا شناسه</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>نمایه:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>استفاده از اعتبارنامه‌های ذخیره‌شده</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>اعتبارنامه:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>توضیح:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>افزودن میزبان</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>ویرایش میزبان</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>خواندن فهرست اعتبارنامه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>خواندن فهرست نمایه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>خواندن داده‌ها از پایگاه داده محلی ناموفق بود.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>میزبانی با این نام در گروه انتخاب‌شده وجود دارد.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>افزودن میزبان ممکن نیست</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>تغییر میزبان ممکن نیست</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>خواندن فهرست گروه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>محلی</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>دریافت اطلاعات میزبان از پایگاه داده محلی ناموفق بود.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>داده‌های میزبان آسیب دیده‌اند. آن‌ها را دوباره وارد کنید.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>نشانی / شناسه</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاریخ ایجاد</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>تاریخ تغییر</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>آخرین اتصال</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آنلاین</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آفلاین</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>رد شده</translation>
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
        <translation>فایل</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>View</source>
        <translation>نما</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>کنش‌ها</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>نوع نشست</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>نوار ابزار</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>اتصال سریع...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>اعتبارنامه‌ها...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>نمایه‌ها...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>تنظیمات...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>رابط MCP</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>تغییر پایگاه داده...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل کردن</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>همیشه در بالا</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>کادر جستجو</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>نمادهای بزرگ</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>باز کردن نشست‌ها در زبانه‌ها</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>راهنمای برخط...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>جستجو...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>مدیریت</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>آیا مطمئن هستید که می‌خواهید برنامه را ببندید؟</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>برای تغییر پایگاه داده، همه نشست‌ها را ببندید.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>برای تغییر پایگاه داده، همه پنجره‌های گفتگو را ببندید.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>برای قفل کردن برنامه، همه نشست‌ها را ببندید.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>برای قفل کردن برنامه، همه پنجره‌های گفتگو را ببندید.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>تنظیمات تغییرات ذخیره‌نشده دارد. برنامه بدون ذخیره قفل شود؟</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>تنظیمات تغییرات ذخیره‌نشده دارد. پایگاه داده بدون ذخیره تغییر کند؟</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>تنظیمات تغییرات ذخیره‌نشده دارد. برنامه بدون ذخیره بسته شود؟</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>نمایه‌ها</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>رابط MCP در حال حاضر توسط پنجره دیگری از برنامه استفاده می‌شود.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>روشن کردن رابط MCP ممکن نیست.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>برنامه ناشناخته</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>رابط MCP. متصل: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - هوش مصنوعی متصل است</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>اعتبارنامه‌ها</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>باز کردن مرورگر وب ممکن نیست. راهنمای برخط در این نشانی است:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>افزودن گروه</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>حذف گروه</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>ویرایش گروه</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغییر گذرواژه</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>پاک کردن رویدادها</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>افزودن میزبان</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>حذف میزبان</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>ویرایش میزبان</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>رونوشت میزبان</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>میزکار</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>انتقال فایل</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>گفتگو</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>اطلاعات سیستم</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ترمینال</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>افزودن فضا</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>ویرایش فضا</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>حذف فضا</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>افزودن کاربر</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>ویرایش کاربر</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>حذف کاربر</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>برداشتن</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>بررسی به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>تله‌متری</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>تأیید کردن</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>ذخیره...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>بارگذاری دوباره</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>ایجاد نسخه پشتیبان...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>بازیابی از نسخه پشتیبان...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>تازه‌سازی خودکار وضعیت</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>حذف میزبان‌ها</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>نسخه پشتیبان Fyrel (*.fyrel-backup);;همه فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>برون‌بری با موفقیت انجام شد.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>مسیریاب برون‌بری شد</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>میزبان‌های مسیریاب برون‌بری‌شده: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>گروه‌های محلی برون‌بری‌شده: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>میزبان‌های محلی برون‌بری‌شده: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>اعتبارنامه‌های برون‌بری‌شده: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>نمایه‌های برون‌بری‌شده: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>درون‌ریزی با موفقیت انجام شد.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>مسیریاب درون‌ریزی شد</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>میزبان‌های مسیریاب درون‌ریزی‌شده: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>گروه‌های محلی درون‌ریزی‌شده: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>میزبان‌های محلی درون‌ریزی‌شده: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>اعتبارنامه‌های درون‌ریزی‌شده: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>نمایه‌های درون‌ریزی‌شده: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>نوشتن فایل ممکن نیست.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>برخی رکوردهای پایگاه داده آسیب دیده‌اند. آن‌ها را اصلاح یا حذف کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>ایجاد نسخه پشتیبان ناموفق بود.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>خواندن فایل ممکن نیست.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>این فایل نسخه پشتیبان معتبری نیست.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>نگارش قالب فایل پشتیبانی نمی‌شود.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>رمزگشایی فایل با گذرواژه مشخص‌شده ممکن نیست.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>نسخه پشتیبان هیچ داده‌ای ندارد، بنابراین چیزی تغییر نکرد.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>بازیابی از نسخه پشتیبان ناموفق بود.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>همه داده‌های ذخیره‌شده فعلی حذف شده و با محتوای نسخه پشتیبان جایگزین می‌شوند. داده‌های همگام‌شده در مسیریاب و در سایر دستگاه‌های حساب ذخیره‌شده در نسخه پشتیبان نیز جایگزین خواهند شد. ادامه می‌دهید؟</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>همه داده‌های ذخیره‌شده فعلی حذف شده و با محتوای نسخه پشتیبان جایگزین می‌شوند. ادامه می‌دهید؟</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>پایگاه داده در دسترس نیست.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>ایجاد نسخه پشتیبان</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>بازیابی از نسخه پشتیبان</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>نسخه پشتیبان در نصب دیگری ایجاد شده است. گذرواژه اصلی مورد استفاده در آنجا را وارد کنید.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>داده‌های میزبان آسیب دیده‌اند. میزبان را ویرایش کرده و داده‌ها را دوباره وارد کنید.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>دریافت اطلاعات میزبان از پایگاه داده محلی ناموفق بود.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(رونوشت)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>افزودن میزبان به پایگاه داده محلی ناموفق بود.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید میزبان «%1» را حذف کنید؟</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>آیا مطمئن هستید که می‌خواهید %Ln میزبان را حذف کنید؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>برداشتن میزبان ممکن نیست</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>حذف %n مورد از میزبان‌های انتخاب‌شده ناموفق بود.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید فضای «%1» را حذف کنید؟</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>حذف فضا ناموفق بود.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>آیا مطمئن هستید که می‌خواهید گروه «%1» را حذف کنید؟ میزبان‌های اختصاص‌یافته به این گروه یا زیرگروه‌های آن به ریشه فضا منتقل می‌شوند.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>حذف گروه ناموفق بود.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>نوع نشست «%1» برای پشتیبانی سریع در دسترس نیست.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>در حال لغو...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>در حال بررسی نسخه پشتیبان: %1 از %2 رکورد</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>در حال خواندن دفترچه نشانی...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>در حال خواندن دفترچه نشانی: %1 از %2 رکورد</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>در حال خواندن فایل...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>در حال نوشتن دفترچه نشانی...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>در حال نوشتن فایل...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>%1 از %2 میزبان حذف شد...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>حذف لغو شد.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>%Ln مورد از میزبان‌های انتخاب‌شده حذف شد.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>دور انداختن</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>قطع</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نادیده گرفتن</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>بازگردانی پیش‌فرض‌ها</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>ذخیره همه</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>بله برای همه</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>خیر برای همه</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>اتصال به سرور رله ناموفق بود</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>شناسه میزبان</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>نشانی میزبان</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>نشانی کارخواه</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>منتقل‌شده</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>مدت</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>بیکار</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>فرایند بیکاری سیستم</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>فرایند ناشناخته</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>ویژگی‌های میزکار</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>فعال کردن صدا</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>فعال کردن تخته‌برش</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>نمایش شکل نشانگر دوردست</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>نمایش موقعیت نشانگر دوردست</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>غیرفعال کردن جلوه‌های میزکار</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>غیرفعال کردن تصویر زمینه میزکار</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>قفل کردن رایانه هنگام قطع اتصال</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>مسدود کردن ورودی دوردست</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>ارسال ترکیب کلیدها</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>صفحه میزکار</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>وضوح ترجیحی:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>کیفیت:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>مقیاس‌بندی تصویر به اندازه پنجره در سمت میزبان</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>ضبط میزکار</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>شروع خودکار ضبط نشست‌ها هنگام اتصال</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>مسیر ذخیره:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>اتصال‌های UDP</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>اجازه اتصال مستقیم</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>اجازه UDP Hole Punching</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>اجازه پروتکل PCP</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>اجازه پروتکل NAT-PMP</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>اجازه پروتکل UPnP</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>افزودن نمایه...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>تغییر نام نمایه...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>حذف نمایه</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>نام نمی‌تواند خالی باشد.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>نام بیش از حد طولانی است. بیشینه طول نام %n نویسه است.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>نمایه‌ای با این نام وجود دارد.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>High</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>افزودن نمایه</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>افزودن نمایه ممکن نیست.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>خواندن نمایه ناموفق بود.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>تغییر نام نمایه</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>تغییر نام نمایه ممکن نیست.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید نمایه «%1» را حذف کنید؟</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>حذف نمایه ممکن نیست.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>انتخاب مسیر</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>خواندن فهرست نمایه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>ذخیره نمایه ممکن نیست.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>نمایه آسیب دیده است. آن را اصلاح یا حذف کنید.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>در حال لغو...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>در حال پایان دادن پیش از بسته شدن برنامه...</translation>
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
        <translation>اتصال سریع</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>نام میزبان، نشانی IP یا شناسه</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>نشانی میزبان نامعتبری وارد شده است.</translation>
    </message>
</context>
<context>
    <name>RelayListModel</name>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>زمان اتصال</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>اندازه مخزن</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>نام رایانه</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>معماری</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>سیستم‌عامل</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>مسیریاب %1 احراز هویت دومرحله‌ای را انجام نداد. ورود ممکن نیست.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>با کاربر دیگری وارد شده‌اید. همگام‌سازی داده‌ها خاموش شد.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>از</translation>
    </message>
    <message>
        <source>To</source>
        <translation>تا</translation>
    </message>
    <message>
        <source>User</source>
        <translation>کاربر</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>نشانی یا نام رایانه کارخواه</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>کارخواه</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>شناسه، نام رایانه یا نشانی میزبان</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>میزبان</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>بازنشانی پالایه</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>صفحه قبلی</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>صفحه بعدی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>تعداد موارد در هر صفحه:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>همه انواع نشست</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n مورد</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ذخیره فایل</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>فایل‌های JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>باز کردن فایل برای نوشتن ممکن نشد.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>نوشتن فایل ممکن نیست.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>صفحه قبلی</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>صفحه بعدی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>تعداد موارد در هر صفحه:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n کارخواه</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید اتصال کارخواه «%1» را قطع کنید؟</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>آیا مطمئن هستید که می‌خواهید اتصال %n کارخواه را قطع کنید؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>قطع اتصال %n مورد از کارخواه‌های انتخاب‌شده ناموفق بود.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ذخیره فایل</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>فایل‌های JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>باز کردن فایل برای نوشتن ممکن نشد.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>نوشتن فایل ممکن نیست.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>تاریخچه رویدادها پاک شد.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>همگام‌سازی داده‌ها پس از اتصال به مسیریاب %1 بازنشانی می‌شود.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>در حال اتصال به مسیریاب %1...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>تلاش‌های ناموفق بیش از حد. مسیریاب %1 حدود %2 دقیقه دیگر دوباره کدها را می‌پذیرد.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>کد توسط مسیریاب %1 پذیرفته نشد.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>مسیریاب %1 منتظر کد دومرحله‌ای است.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>اتصال به مسیریاب %1 برقرار شد.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>نگارش مسیریاب %1 از نگارش کارخواه جدیدتر است (%2 &gt; %3). کارخواه را به‌روزرسانی کنید.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>خطای شبکه: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>اتصال از مسیریاب %1 قطع شد.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>همگام‌سازی داده‌ها روشن است.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>کلید همگام‌سازی با گذرواژه حساب باز نمی‌شود. در دستگاهی که از قبل همگام شده است با گذرواژه فعلی وارد شوید.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>خطای همگام‌سازی: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>مسیریاب پاسخ نامعتبری به همگام‌سازی داد.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>همگام‌سازی به دلیل خطایی در این دستگاه متوقف شد.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>ذخیره کاربر مسیریاب %1 ممکن نیست. همگام‌سازی داده‌ها در این اتصال کار نمی‌کند.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>مسیریاب درخواست را رد کرد.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>خطای داخلی ناشناخته.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>شناسه مورد نامعتبر است.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>داده‌های نامعتبری ارسال شد.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>رکوردی با نام مشخص‌شده وجود دارد.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>رکورد یافت نشد. ممکن است فهرست به‌روز نباشد.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>دسترسی رد شد.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>داده‌ها در مسیریاب تغییر کرده‌اند. فهرست را تازه‌سازی کرده و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>اتصال به مسیریاب از دست رفت.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>میزبان با شناسه مشخص‌شده آنلاین نیست.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>هیچ رله‌ای در دسترس نیست یا مخزن کلیدها خالی است.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>درخواست‌های اتصال بیش از حد. بعداً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>به سقف تعداد رکوردها رسیده‌اید.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>نوع خطای ناشناخته.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>گروه</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>گروه والد:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>نام نمایشی</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>توضیح:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>افزودن گروه</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>ویرایش گروه</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>دریافت فهرست گروه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>نام گروه نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>خطای داخلی ناشناخته.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>صفحه قبلی</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>صفحه بعدی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>تعداد موارد در هر صفحه:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n میزبان</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>ویژگی‌های میزبان</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>نام نمایشی:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>توضیح:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>فضا:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>گروه:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>نمایه:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>استفاده از اعتبارنامه‌های ذخیره‌شده</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>اعتبارنامه:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>خواندن فهرست نمایه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>خواندن فهرست اعتبارنامه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>خواندن اعتبارنامه‌های میزبان ناموفق بود.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>اعتبارنامه‌های میزبان آسیب دیده‌اند. آن‌ها را دوباره وارد کنید.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>دریافت فهرست فضاها ناموفق بود.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>اختصاص داده نشده</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>دریافت فهرست گروه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>هم نام کاربری و هم گذرواژه را وارد کنید، یا هر دو را خالی بگذارید.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>ذخیره اعتبارنامه‌ها ناموفق بود.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>ذخیره نمایه ناموفق بود.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>شناسه میزبان</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>نام نمایشی</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>سیستم‌عامل</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>معماری</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>بازنشانی پالایه</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>صفحه قبلی</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>صفحه بعدی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>تعداد موارد در هر صفحه:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>همه فضاها</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>خارج از هر فضا</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n میزبان</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید اتصال میزبان «%1» را قطع کنید؟</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>آیا مطمئن هستید که می‌خواهید اتصال %n میزبان را قطع کنید؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>قطع اتصال %n مورد از میزبان‌های انتخاب‌شده ناموفق بود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n میزبان حذف خواهد شد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>حذف میزبان باعث می‌شود همه پیکربندی آن برای اتصال به مسیریاب حذف شود و برنامه از روی میزبان حذف نصب گردد. این عملیات برگشت‌ناپذیر است. آیا مطمئن هستید که می‌خواهید این کار را انجام دهید؟</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>برداشتن %n مورد از میزبان‌های انتخاب‌شده ناموفق بود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>بررسی به‌روزرسانی در %n مورد از میزبان‌های انتخاب‌شده ناموفق بود.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ذخیره فایل</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>فایل‌های JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>باز کردن فایل برای نوشتن ممکن نشد.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>نوشتن فایل ممکن نیست.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>مسیریاب %1 ردیف برای صفحه‌ای %2 تایی فرستاد؛ فقط %2 ردیف نخست نشان داده می‌شوند.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید اتصال همتای «%1» را قطع کنید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید اتصال رله «%1» را قطع کنید؟</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>آیا مطمئن هستید که می‌خواهید اتصال %n رله را قطع کنید؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>قطع اتصال %n مورد از رله‌های انتخاب‌شده ناموفق بود.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ذخیره فایل</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>فایل‌های JSON (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>باز کردن فایل برای نوشتن ممکن نشد.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>نوشتن فایل ممکن نیست.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>مسیریاب گذرواژه جدید را پذیرفت، اما رکورد به‌روزرسانی نشد.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>مسیریاب تغییر را تأیید نکرد. گذرواژه ذخیره‌شده تغییری نکرده است؛ اگر مسیریاب آن را اعمال کرده باشد، با گذرواژه جدید وارد شوید.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>مسیریاب منتظر کد دومرحله‌ای است.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>وارد کردن کد</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>تاریخ و زمان</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>رویداد</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>احراز هویت دومرحله‌ای پس از تلاش‌های ناموفق بیش از حد مسدود شده است.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>احراز هویت دومرحله‌ای باید برای این مسیریاب راه‌اندازی شود.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>راه‌اندازی</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>صفحه قبلی</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>صفحه بعدی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>تعداد موارد در هر صفحه:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>تأیید یک میزبان به آن دسترسی دائمی به مسیریاب می‌دهد. آیا مطمئن هستید که می‌خواهید میزبان «%1» را تأیید کنید؟</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>تأیید میزبان‌ها به آن‌ها دسترسی دائمی به مسیریاب می‌دهد. آیا مطمئن هستید که می‌خواهید %n میزبان را تأیید کنید؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>تأیید میزبان ناموفق بود.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>تأیید %n مورد از میزبان‌های انتخاب‌شده ناموفق بود.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>ویژگی‌های کاربر</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>گذرواژه (تکرار):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>سطح دسترسی:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>ایمیل:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>غیرفعال کردن حساب کاربری</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>بازنشانی احراز هویت دومرحله‌ای</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>نشست‌ها</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>زمان ورود</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>آخرین فعالیت</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>خروج از همه</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>مدیر سیستم</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>مدیر</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>اپراتور</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>دریافت فهرست کاربران ناموفق بود.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>کاربر از کنسول دیگری حذف شد.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>برای تغییر دوبار کلیک کنید</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>مسیریاب نشانی ایمیل ذخیره‌شده را نگه می‌دارد: نشانی را می‌توان تغییر داد، اما نمی‌توان حذف کرد.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>نشانی ایمیل نامعتبر است.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>نام کاربری نمی‌تواند خالی باشد و فقط می‌تواند شامل حروف الفبا، اعداد و نویسه‌های _، -، .، @ باشد. نام کاربری نمی‌تواند فقط از ارقام تشکیل شده باشد.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>گذرواژه‌های واردشده مطابقت ندارند.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>گذرواژه نمی‌تواند بلندتر از %n نویسه باشد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>گذرواژه نمی‌تواند کوتاه‌تر از %n نویسه باشد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>گذرواژه واردشده الزامات امنیتی را برآورده نمی‌کند!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>گذرواژه باید شامل حروف کوچک و بزرگ و اعداد باشد و نباید کوتاه‌تر از %n نویسه باشد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>آیا می‌خواهید گذرواژه دیگری وارد کنید؟</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>خطای داخلی ناشناخته هنگام ایجاد یا تغییر کاربر.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>نام کاربری واردشده از قبل وجود دارد.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>بازنشانی احراز هویت دومرحله‌ای شما را از همه نشست‌ها خارج می‌کند و در ورود بعدی مجبور به ثبت‌نام دوباره می‌شوید. ادامه می‌دهید؟</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>بازنشانی احراز هویت دومرحله‌ای این کاربر را از همه نشست‌ها خارج می‌کند و در ورود بعدی او را مجبور به ثبت‌نام دوباره می‌کند. ادامه می‌دهید؟</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>توکن نشست فعلی شما.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>این توکن نشست فعلی شماست. ابطال آن اتصال شما را قطع می‌کند. ادامه می‌دهید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>آیا مطمئن هستید که می‌خواهید این کاربر را از این نشست خارج کنید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>آیا مطمئن هستید که می‌خواهید این کاربر را از همه نشست‌ها خارج کنید؟</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>صفحه قبلی</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>صفحه بعدی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>تعداد موارد در هر صفحه:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>دریافت فهرست کاربران ناموفق بود.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n کاربر</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>نمی‌توانید کاربر داخلی را حذف کنید.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید کاربر «%1» را حذف کنید؟</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>دریافت فهرست فضاها ناموفق بود.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>فضا از کنسول دیگری حذف شد.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>دریافت فهرست کاربران ناموفق بود.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>نام فضا نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>فضایی با نام مشخص‌شده وجود دارد.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>فضا از کنسول دیگری تغییر کرد. فهرست‌ها در حال تازه‌سازی هستند - تغییرات را بررسی کرده و دوباره ذخیره کنید.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>آیا مطمئن هستید که می‌خواهید میزبان را از فضا بردارید؟</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>ویژگی‌های فضا</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>توضیح:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>دسترسی</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>کاربران موجود</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>صفحه قبلی</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>صفحه بعدی</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>اعطای دسترسی به کاربر انتخاب‌شده</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>لغو دسترسی کاربر انتخاب‌شده</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>کاربران دارای دسترسی</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>میزبان‌ها</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>میزبان‌های اختصاص‌نیافته</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>انتقال میزبان انتخاب‌شده به فضا</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>برداشتن میزبان انتخاب‌شده از فضا</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>میزبان‌های فضا</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>اسکریپت در حال اجراست...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>اجرای اسکریپت پایان یافت.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>جستجو...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>نشانی / شناسه</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>گروه</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>توضیح</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>صفحه قبلی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>صفحه بعدی</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>مسیریاب</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln نتیجه</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>در حال جستجو…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>بیش از %L1 نتیجه</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>نمایشگر %1 (اصلی)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>نمایشگر %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>کل میزکار</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>در انتظار ادامه</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>در انتظار توقف موقت</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف موقت</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>در حال اجرا</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>در انتظار شروع</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>در انتظار توقف</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>شروع خودکار</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>شروع دستی</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>شروع هنگام بوت</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>شروع سیستمی</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>میزکار</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>انتقال فایل</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>اطلاعات سیستم</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>گفتگو</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ترمینال</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>The settings have unsaved changes. Install the update without saving?</source>
        <translation>تنظیمات تغییرات ذخیره‌نشده دارد. به‌روزرسانی بدون ذخیره نصب شود؟</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>زبان:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>پوسته:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>نام نمایشی هنگام اتصال:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>یک نام وارد کنید یا کادر را خالی بگذارید</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>درخواست تأیید هنگام بستن برنامه</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>مسیریاب</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>داده‌های مسیریاب آسیب دیده‌اند. آن‌ها را دوباره وارد کنید.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>نام میزبان یا نشانی IP</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>سطح دسترسی:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>همگام‌سازی داده‌ها</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>بازنشانی همگام‌سازی...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>پراکسی</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>نوع:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>درگاه:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>نسخه پشتیبان</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>ایجاد نسخه پشتیبان هنگام راه‌اندازی برنامه</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>پوشه:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>نگهداری نسخه‌های پشتیبان به مدت:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>امنیت</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>قفل شدن پس از بیکاری:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>بازگشایی خودکار قفل هنگام راه‌اندازی</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>تغییر گذرواژه اصلی...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>ذخیره تنظیمات</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>رابط MCP</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>اجازه استفاده از MCP</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>این فرمان را به سرورهای MCP برنامه هوش مصنوعی اضافه کنید:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>انواع نشست مجاز</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>کنش‌ها</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>تأیید خودکار کنش‌ها</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>اجازه ورود با اعتبارنامه‌های ذخیره‌شده</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>بررسی به‌روزرسانی‌ها هنگام راه‌اندازی</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>کانال به‌روزرسانی:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>سرور به‌روزرسانی:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>کلید عمومی:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>تغییر سرور به‌روزرسانی...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>بررسی به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>تنظیمات تغییرات ذخیره‌نشده دارد. زبانه بدون ذخیره بسته شود؟</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>۱ هفته</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>۲ هفته</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>۱ ماه</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>۶ ماه</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>۱ سال</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>مدیر سیستم</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>مدیر</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>اپراتور</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>قفل نشود</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>۱ دقیقه</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>۵ دقیقه</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>۱۰ دقیقه</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>۳۰ دقیقه</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>۱ ساعت</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>بدون پراکسی</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>انتخاب مسیر</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>ذخیره تنظیمات ناموفق بود.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>زبان جدید پس از راه‌اندازی دوباره برنامه اعمال می‌شود.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>خواندن مسیریاب ناموفق بود.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>نشانی مسیریاب نامعتبری وارد شده است.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>نام کاربری نمی‌تواند خالی باشد و فقط می‌تواند شامل حروف الفبا، اعداد و نویسه‌های _، - و . باشد.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>گذرواژه نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>ذخیره مسیریاب ناموفق بود.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>داده‌های همگام‌شده این دستگاه به فضای ذخیره‌سازی حساب «%1» ارسال خواهد شد. ادامه می‌دهید؟</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>داده‌های همگام‌شده در مسیریاب و در سایر دستگاه‌های حساب با داده‌های این دستگاه جایگزین خواهند شد. همگام‌سازی بازنشانی شود؟</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>بازنشانی همگام‌سازی ناموفق بود.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>بازگشایی خودکار قفل</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>برای بازگشایی خودکار قفل برنامه هنگام راه‌اندازی، گذرواژه اصلی را وارد کنید.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>گذرواژه اصلی نامعتبر است.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>بازگشایی قفل پایگاه داده ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>روشن کردن بازگشایی خودکار قفل ممکن نیست.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>تغییر گذرواژه اصلی</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>گذرواژه فعلی خود را وارد کرده و گذرواژه جدیدی انتخاب کنید.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>گذرواژه فعلی نامعتبر است.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>برخی رکوردهای پایگاه داده آسیب دیده‌اند. آن‌ها را اصلاح یا حذف کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>تغییر گذرواژه ممکن نیست.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>تنظیمات پس از راه‌اندازی دوباره برنامه اعمال می‌شوند.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>پایدار</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>بتا</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>آلفا</translation>
    </message>
    <message>
        <source>Unable to read the proxy settings.</source>
        <translation>خواندن تنظیمات پراکسی ممکن نیست.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>نشانی پراکسی نامعتبری وارد شده است.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>محلی</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>خواندن داده‌ها ناموفق بود. ممکن است فهرست به‌روز نباشد.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>گذرواژه نمی‌تواند کوتاه‌تر از %n نویسه باشد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>گذرواژه نمی‌تواند بلندتر از %n نویسه باشد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>گذرواژه واردشده الزامات امنیتی را برآورده نمی‌کند!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>گذرواژه باید شامل حروف کوچک و بزرگ و اعداد باشد و نباید کوتاه‌تر از %n نویسه باشد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>آیا می‌خواهید گذرواژه دیگری وارد کنید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید گروه «%1» را حذف کنید؟</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>برداشتن گروه ممکن نیست</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغییر گذرواژه</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>در حال تغییر گذرواژه. در انتظار ورود دوباره نشست...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>انتقال گروه ناموفق بود.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>گروهی با این نام در گروه والد انتخاب‌شده وجود دارد.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>میزبانی با این نام در گروه انتخاب‌شده وجود دارد.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>انتقال میزبان به گروه انتخاب‌شده ناموفق بود.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>%n مورد از میزبان‌های انتخاب‌شده منتقل نشدند، زیرا میزبان‌هایی با همین نام‌ها در گروه انتخاب‌شده وجود دارند.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>انتقال %n مورد از میزبان‌های انتخاب‌شده ناموفق بود.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>انتقال میزبان‌ها به گروه انتخاب‌شده ناموفق بود.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>مسیریاب %1 فضا فرستاد؛ فقط %2 فضای نخست نشان داده می‌شوند.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>مسیریاب %1 گروه از فضای «%2» فرستاد؛ فقط %3 گروه نخست نشان داده می‌شوند.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>انتقال میزبان‌ها</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>%1 از %2 میزبان منتقل شد...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>انتقال لغو شد.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>%Ln مورد از میزبان‌های انتخاب‌شده منتقل شد.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>فضاهای مسیریاب روی هم بیش از %1 گروه دارند؛ گروه‌های %2 فضا به‌طور کامل نشان داده نمی‌شوند.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>مسیریاب</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>گزارش دسترسی</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>کارخواه‌ها</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>میزبان‌های تأییدشده</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>پشتیبانی سریع</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>رله‌ها</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>میزبان‌های تأییدنشده</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>کاربران</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>آمار</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>ناشر</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>جستجو در Google</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>نام فرایند</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>پروتکل</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>نشانی محلی</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>درگاه محلی</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>نشانی دوردست</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>درگاه دوردست</translation>
    </message>
    <message>
        <source>State</source>
        <translation>وضعیت</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>فروشنده راه‌انداز</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>شناسه دستگاه</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>جستجو در Google</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>نام نمایشی</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>نوع شروع</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>فایل اجرایی</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>نخستین</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>آخرین</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>نوع رویدادها</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>سطح</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>شناسه رویداد</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>منبع</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>مسیر فایل</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>تعداد قفل‌ها</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>حافظه</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>شناسه نشست</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>مسیر</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>مقصد</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>ماسک</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>دروازه</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>متریک</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>نام نمایشی</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>نوع شروع</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>فایل اجرایی</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>درایو</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>رونوشت ردیف</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>رونوشت نام</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>رونوشت مقدار</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>ذخیره (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>چاپ (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>تازه‌سازی (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>فایل HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>فایل HTML (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>ذخیره فایل ناموفق بود: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>خلاصه</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>سخت‌افزار</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>پردازنده</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>دستگاه‌ها</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>درایوها</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>کارت‌های گرافیک</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>نمایشگرها</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>چاپگرها</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>گزینه‌های نیرو</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>نرم‌افزار</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>برنامه‌ها</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>راه‌اندازها</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>سرویس‌ها</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>فرایندها</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>مجوزها</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>شبکه</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>کارت‌های شبکه</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>مسیرها</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>اتصال‌ها</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>اشتراک‌های شبکه</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>فایل‌های باز</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>سیستم‌عامل</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>متغیرهای محیطی</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>گزارش‌های رویداد</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>کاربران</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>گروه‌های کاربری</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>میزبان فهرستی با بیش از %1 مورد فرستاد؛ فقط %1 مورد نخست نشان داده می‌شوند.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>میزبان فهرست‌هایی با بیش از %1 مورد فرستاد؛ از هر کدام فقط %1 مورد نخست نشان داده می‌شوند.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>میزبان فهرست‌هایی بلندتر از آنچه این صفحه نگه می‌دارد فرستاد؛ از هر کدام فقط موارد نخست نشان داده می‌شوند.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>میزبان متنی بلندتر از %1 فرستاد؛ فقط آغاز آن نشان داده می‌شود.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>میزبان %1 متن بلندتر از %2 فرستاد؛ از هر کدام فقط آغاز آن نشان داده می‌شود.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>ویژگی‌های پردازنده</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>حافظه‌های نهان</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>مجموعه دستورالعمل‌ها</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>ویژگی‌های امنیتی</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>ویژگی‌های مدیریت نیرو</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>ویژگی‌های مجازی‌سازی</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>سایر ویژگی‌ها</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>بسته‌ها</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>هسته‌های فیزیکی</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>هسته‌های منطقی</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>دما</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>حافظه نهان داده L%1</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>حافظه نهان دستورالعمل L%1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>حافظه نهان L%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>انجمنی بودن</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>کاملاً انجمنی</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 راهه</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>اندازه خط</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بایت</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>مجموعه‌ها</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>مشترک بین</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 رشته</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>ویژگی‌های DMI</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>مادربرد</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>شاسی</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>پردازنده‌ها</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>حافظه‌های نهان</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>رابط‌های درگاه</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>شکاف‌های سیستم</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>دستگاه‌های روی برد</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>رشته‌های OEM</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>گزینه‌های پیکربندی</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>آرایه‌های حافظه</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>دستگاه‌های حافظه</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>خطاهای حافظه</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>نشانی‌های آرایه حافظه</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>نشانی‌های دستگاه حافظه</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>حسگرهای ولتاژ</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>دستگاه‌های خنک‌کننده</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>حسگرهای دما</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>حسگرهای جریان</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>بوت سیستم</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>اطلاعات بیشتر</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>دستگاه TPM</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>اطلاعات بیشتر پردازنده</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>فهرست میان‌افزار</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>متفرقه</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>برد %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>شاسی %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>پردازنده %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>حافظه نهان L%1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>درگاه %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>شکاف %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>دستگاه %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>آرایه %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>رکورد %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>محدوده %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>حسگر %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>مورد %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>میان‌افزار %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>فروشنده</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>تاریخ انتشار</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>اندازه ROM</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>بازبینی</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>بازبینی میان‌افزار</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>مشخصات</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>سازنده</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>محصول</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>شماره سریال</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>برچسب دارایی</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>محل در شاسی</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>برد میزبان</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>نیازمند برد فرعی</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>جداشدنی</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>قابل تعویض</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>قابل تعویض در حال کار</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>ویژگی‌ها</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>دارای قفل</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>شماره SKU</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>وضعیت هنگام بوت</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>وضعیت منبع تغذیه</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>وضعیت حرارتی</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>وضعیت امنیتی</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>ارتفاع</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>کابل‌های برق</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>نصب‌شده</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>خانواده</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>نام‌گذاری سوکت</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>سوکت</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>نوع سوکت</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>ولتاژ</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>ساعت خارجی</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>بیشینه سرعت</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>سرعت فعلی</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>تعداد هسته‌ها</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>هسته‌های فعال</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>تعداد رشته‌ها</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>رشته‌های فعال</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>شماره قطعه</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>پشتیبانی از ۶۴ بیت</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>چندهسته‌ای</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>رشته سخت‌افزاری</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>حفاظت از اجرا</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>مجازی‌سازی پیشرفته</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>کنترل نیرو/کارایی</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>سطح</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>اندازه نصب‌شده</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>بیشینه اندازه</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>محل</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>حالت عملیاتی</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>نوع SRAM</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>انواع SRAM پشتیبانی‌شده</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>نوع تصحیح خطا</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>انجمنی بودن</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>سرعت</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>سوکت‌دار</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>نوع درگاه</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>شناسه داخلی</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>نوع رابط داخلی</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>شناسه خارجی</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>نوع رابط خارجی</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>نام‌گذاری</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>پهنای گذرگاه داده</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>استفاده فعلی</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>طول</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>نشانی گذرگاه</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>تأمین ۵ ولت</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>تأمین ۳٫۳ ولت</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>مشترک</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>سیگنال PME</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>اتصال در حال کار</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>سیگنال SMBus</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>دوشاخه‌سازی</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>نمونه نوع</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>رشته %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>گزینه %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>کاربرد</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>تصحیح خطا</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>بیشینه ظرفیت</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>تعداد دستگاه‌ها</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>بانک</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>جزئیات نوع</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>فرم فاکتور</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>فناوری</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>سرعت پیکربندی‌شده</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>پهنای کل</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 بیت</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>پهنای داده</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>رتبه</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>کمینه ولتاژ</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>بیشینه ولتاژ</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>ولتاژ پیکربندی‌شده</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>نگارش میان‌افزار</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>اندازه ناپایدار</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>اندازه پایدار</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>اندازه حافظه نهان</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>اندازه منطقی</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>دانه‌بندی</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>عملیات</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>سندروم فروشنده</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>نشانی آرایه حافظه</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>نشانی دستگاه</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>تفکیک‌پذیری</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بایت</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>آرایه</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>نشانی آغاز</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>نشانی پایان</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>پهنای پارتیشن</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>دستگاه</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>موقعیت ردیف پارتیشن</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>موقعیت درهم‌گذاری</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>عمق داده درهم‌گذاری‌شده</translation>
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
        <translation>مقدار اسمی</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>بیشینه مقدار</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>کمینه مقدار</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>رواداری</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>دقت</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>گروه واحد خنک‌کننده</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>سرعت اسمی</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>وضعیت بوت</translation>
    </message>
    <message>
        <source>String</source>
        <translation>رشته</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>دستگیره ارجاع‌شده</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>آفست ارجاع‌شده</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>شناسه فروشنده</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>نگارش مشخصات فنی</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>قابل پیکربندی توسط میان‌افزار</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>قابل پیکربندی توسط نرم‌افزار</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>قابل پیکربندی توسط OEM</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>پردازنده</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>معماری</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>قالب نگارش</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>پایین‌ترین نگارش پشتیبانی‌شده</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>قالب شناسه</translation>
    </message>
    <message>
        <source>State</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>اندازه تصویر</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>قابل به‌روزرسانی</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>محافظت‌شده در برابر نوشتن</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>مؤلفه %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>مؤلفه‌های مرتبط</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>نگارش SMBIOS</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>ساختارها</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>اندازه ساختارها</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>در انتظار ادامه</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>در انتظار توقف موقت</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف موقت</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>در حال اجرا</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>در انتظار شروع</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>در انتظار توقف</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>شروع خودکار</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>شروع دستی</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>شروع هنگام بوت</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>شروع سیستمی</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>مسیر</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>مدل</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>شماره سریال</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>بازبینی میان‌افزار</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>نوع گذرگاه</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>نوع رسانه</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>حالت جامد</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>چرخشی</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>سرعت چرخش</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>اندازه حافظه نهان</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>جداشدنی</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>امنیت</translation>
    </message>
    <message>
        <source>System</source>
        <translation>سیستم</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>ممیزی موفق</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>ممیزی ناموفق</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>میزبان بیش از %1 رویداد درخواستی فرستاد؛ فقط %1 رویداد نخست نشان داده می‌شوند.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>مالک</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>سازمان</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>کلید محصول</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>شناسه محصول</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>نگارش مجوز</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>نوع مجوز</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>فیلد ناشناخته</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>نام کامل</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>پوشه خانگی</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>گذرواژه منقضی‌شده</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>گذرواژه منقضی نشود</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>آخرین ورود</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>گروه‌ها</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>نام نمایشگر</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>نام سازنده</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>شناسه نمایشگر</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>شماره سریال</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>نگارش EDID</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>تاریخ ساخت</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>هفته %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>گاما</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>اندازه تصویر</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>اندازه قطر</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>تفکیک‌پذیری</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>بسامد افقی</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>بسامد عمودی</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>ساعت پیکسل</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>بیشینه ساعت پیکسل</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>نوع سیگنال ورودی</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>ویژگی‌های پشتیبانی‌شده</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>حالت‌های ویدئویی پشتیبانی‌شده</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>آنالوگ</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>دیجیتال</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>نام کارت</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>نوع رابط</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>سرعت اتصال</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>نشانی MAC</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP فعال</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>سرور DHCP</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>سرور DHCP شماره %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>نشانی شماره %1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>دروازه</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>دروازه شماره %1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>مسیر محلی</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>استفاده‌های فعلی</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>بیشینه استفاده‌ها</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>نامحدود</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>نام دستگاه</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>سازنده</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>تاریخ ساخت</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>شناسه یکتا</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>شماره سریال</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>دما</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>ظرفیت طراحی</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>ظرفیت شارژ کامل</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>فرسودگی</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>ظرفیت فعلی</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>ولتاژ</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>در حال شارژ</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>بحرانی</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>در حال تخلیه</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>برق متصل است</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>State</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>منبع نیرو</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>وضعیت باتری</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>درصد شارژ باتری</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>مدت کارکرد باتری با شارژ کامل</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>مدت کارکرد باقی‌مانده باتری</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>باتری شماره %1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>باتری DC</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>برق AC</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>High</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>بدون باتری</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>درگاه</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>راه‌انداز</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>مشترک</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>نام اشتراک</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>تعداد کارها</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>فرایند ناشناخته</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>فرایند بیکاری سیستم</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>در انتظار ادامه</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>در انتظار توقف موقت</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف موقت</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>در حال اجرا</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>در انتظار شروع</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>در انتظار توقف</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>شروع خودکار</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>شروع دستی</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>شروع هنگام بوت</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>شروع سیستمی</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>ویژگی</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>بدترین</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>آستانه</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>خام</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>داده‌های سلامت</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>در دسترس نیست</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>ویژگی ناشناخته</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>خوب. همیشه قبول</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>خوب. مقدار عادی است</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>هشدار. مقدار پیش از خرابی است</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>هشدار. مقدار عادی نیست</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>ظرفیت ذخیره کمتر از آستانه است</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>دما خارج از محدوده کاری است</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>قابلیت اطمینان کاهش یافته است</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>رسانه در حالت فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>دستگاه پشتیبان حافظه ناپایدار خراب شد</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>ناحیه حافظه پایدار قابل اطمینان نیست</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>هشدار بحرانی</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>دما</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>حسگر دمای %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>ذخیره موجود</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>آستانه ذخیره موجود</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>درصد استفاده‌شده</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>داده خوانده‌شده</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>داده نوشته‌شده</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>فرمان‌های خواندن میزبان</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>فرمان‌های نوشتن میزبان</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>زمان مشغولی کنترلر</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>چرخه‌های روشن شدن</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>مدت روشن بودن</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>خاموش شدن‌های ناامن</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>خطاهای رسانه</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>موارد گزارش خطا</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>مدت دمای هشدار</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>مدت دمای بحرانی</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>دامنه</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>گروه کاری</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>مدت کارکرد</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>رایانه</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>نگارش میزبان</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>نگارش کارخواه</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>نگارش مسیریاب</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>اطلاعات Fyrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>معماری</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>کلید مجوز</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>تاریخ نصب</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>آخرین کاربر</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>سیستم‌عامل</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>سازنده</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>مدل</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>مادربرد</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>فروشنده</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>بسته‌ها</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>هسته‌ها</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>رشته‌ها</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>پردازنده</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>سرعت</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>نصب‌شده</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>حافظه</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 آزاد)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>درایوهای منطقی</translation>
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
        <translation>شرح</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>رشته کارت</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>رشته BIOS</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>نوع تراشه</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>نوع DAC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>محل</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>گذرگاه %1، دستگاه %2، تابع %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>اندازه حافظه</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>حافظه استفاده‌شده</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>اندازه حافظه مشترک</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>حافظه مشترک استفاده‌شده</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>بسامد حافظه</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>تاریخ راه‌انداز</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>نگارش راه‌انداز</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>ارائه‌دهنده راه‌انداز</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>مدل راه‌انداز</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>دما</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>بیشینه دما</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>سرعت فن</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>بیشینه سرعت فن</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>مصرف نیرو</translation>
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
        <translation>اطلاعات سیستم</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>مدیر وظایف</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>فرایندها</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>شناسه فرایند</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>شناسه نشست</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>حافظه (مجموعه کاری خصوصی)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>حافظه (مجموعه کاری)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>حافظه (اوج مجموعه کاری)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>حافظه (تغییر مجموعه کاری)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>رشته‌ها</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>مسیر تصویر</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>پایان دادن به وظیفه</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>سرویس‌ها</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>نوع شروع</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>کاربران</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>نام کارخواه</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>نام نشست</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>خروج کاربر</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>High</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>فرایندها: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>بار CPU: %1%</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>حافظه فیزیکی: %1%</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>آیا واقعاً می‌خواهید به فرایند «%1» پایان دهید؟</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>آیا واقعاً می‌خواهید اتصال نشست کاربر «%1» را قطع کنید؟</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>آیا واقعاً می‌خواهید به نشست کاربر «%1» پایان دهید؟</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>سرعت به‌روزرسانی</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>نقض پروتکل ارتباطی.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>نام کاربری یا گذرواژه اشتباه است.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>خطای رمزنگاری (رمزگذاری یا رمزگشایی پیام ناموفق بود).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>نوع نشست مشخص‌شده برای این کاربر مجاز نیست.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>نگارش برنامه‌ای که به آن متصل می‌شوید از کمینه نگارش پشتیبانی‌شده پایین‌تر است.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>خطایی در شبکه رخ داد (برای نمونه، کابل شبکه به‌طور تصادفی جدا شد).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>اتصال توسط همتا رد شد (یا مهلت آن به پایان رسید).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>میزبان دوردست اتصال را بست.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>نشانی میزبان یافت نشد.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>مهلت عملیات سوکت به پایان رسید.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>نشانی مشخص‌شده در حال استفاده است و به صورت انحصاری تنظیم شده است.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>نشانی مشخص‌شده متعلق به میزبان نیست.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>سرور پراکسی نیاز به احراز هویت دارد یا اعتبارنامه‌ها اشتباه است.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>سرور پراکسی اتصال را رد کرد یا پاسخ نامعتبری فرستاد.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>سرور پراکسی نتوانست به میزبان مقصد متصل شود.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>خطای ناشناخته‌ای رخ داد.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>زمان شروع سرویس</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>شروع‌های سرویس در ۷ روز</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>کانال به‌روزرسانی</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>سرور به‌روزرسانی</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>به‌روزرسانی خودکار</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>بسامد بررسی به‌روزرسانی</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>آخرین بررسی به‌روزرسانی</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>نتیجه آخرین بررسی به‌روزرسانی</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>اتصال‌ها</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>آخرین اتصال ورودی</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>ورودهای موفق در ۷ روز</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>ورودهای موفق از زمان شروع سرویس</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>ورودهای ناموفق در ۷ روز</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>ورودهای ناموفق از زمان شروع سرویس</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>مسیریاب</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>اتصال‌ها در ۷ روز</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>اتصال‌ها از زمان شروع سرویس</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>کاربران</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>کل کاربران</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>کاربران فعال</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>امنیت</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>حفاظت تنظیمات با گذرواژه</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 یا بیشتر</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>روزی یک بار</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>هفته‌ای یک بار</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>ماهی یک بار</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>هر %n روز</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>پایدار</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>بتا</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>آلفا</translation>
    </message>
    <message>
        <source>No updates</source>
        <translation>بدون به‌روزرسانی</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>بررسی ناموفق بود</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>بسته پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>بارگیری ناموفق بود</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>بسته آسیب‌دیده</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>نصب ناموفق بود</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>نصب آغاز شد</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>نصب موفق بود</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
</context>
<context>
    <name>TempHostListModel</name>
    <message>
        <source>ID</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>نام رایانه</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>سیستم‌عامل</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نگارش</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>زمان اتصال</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>برای احراز هویت در رایانه دوردست، نام کاربری و گذرواژه خود را وارد کنید.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>احراز هویت ناموفق بود.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>نام کاربری یا گذرواژه نامعتبر است.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>احراز هویت دومرحله‌ای</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>کد ۶ رقمی را از برنامه احراز هویت خود وارد کنید.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>کد قبلی پذیرفته نشد.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>فعال کردن احراز هویت دومرحله‌ای</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>یک برنامه احراز هویت TOTP (Google Authenticator، Microsoft Authenticator یا هر جایگزین سازگار) را باز کنید و با پویش کد QR زیر یک حساب جدید اضافه کنید. اگر پویش کد QR ممکن نیست، کلید راه‌اندازی را در برنامه تایپ کنید.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>کلید راه‌اندازی:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>برای تأیید، کد ۶ رقمی نمایش‌داده‌شده در برنامه را وارد کنید:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>کد قبلی پذیرفته نشد.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>بازگشایی قفل</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>ایجاد پایگاه داده</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>تغییر نام پایگاه داده</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>حذف پایگاه داده</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>تأیید گذرواژه</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>باز کردن پایگاه داده</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>پایگاه داده از قبل باز است.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>گذرواژه اصلی این پایگاه داده تنظیم نشده است.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>پایگاه داده در پنجره دیگری باز است. برای تغییر نام پایگاه داده، آن را ببندید.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>نام جدید پایگاه داده را وارد کنید.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>پایگاه داده در پنجره دیگری باز است. برای حذف پایگاه داده، آن را ببندید.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>پایگاه داده «%1» با همه رکوردها و تنظیماتش حذف خواهد شد.
پایگاه داده حذف شود؟</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>انتقال پایگاه داده به زباله‌دان ممکن نیست. برای همیشه حذف شود؟</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>حذف پایگاه داده ممکن نیست.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>پایگاه داده ۱</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>باز کردن پایگاه داده ممکن نیست.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>گذرواژه اصلی نامعتبر است.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>بازگشایی قفل پایگاه داده ممکن نیست.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>گذرواژه‌ها مطابقت ندارند.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>ایجاد پایگاه داده ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>تغییر نام پایگاه داده ممکن نیست.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>برای بازگشایی قفل پایگاه داده، گذرواژه اصلی را وارد کنید.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>گذرواژه اصلی این پایگاه داده در این رایانه به خاطر سپرده شده است.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>نام و گذرواژه اصلی پایگاه داده جدید را وارد کنید.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>پایگاه داده بی‌نام</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (باز)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>نام نمی‌تواند خالی باشد.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>نام بیش از حد طولانی است. بیشینه طول نام %n نویسه است.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>پایگاه داده‌ای با این نام وجود دارد.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>بررسی به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>نگارش فعلی:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>نگارش موجود:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>شرح به‌روزرسانی:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>در حال بارگیری به‌روزرسانی...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>اکنون به‌روزرسانی شود!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>در حال دریافت اطلاعات...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>به‌روزرسانی را خودتان نصب کنید: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>یک به‌روزرسانی بارگیری خواهد شد. پس از پایان بارگیری، برنامه به‌طور خودکار بسته می‌شود.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>همه نشست‌های متصل پایان خواهند یافت. تا پایان به‌روزرسانی نمی‌توانید اتصالی برقرار کنید.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>همه داده‌های ذخیره‌نشده از دست خواهند رفت.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>ادامه می‌دهید؟</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>به‌روزرسانی‌ای موجود نیست.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>خطا در دریافت اطلاعات به‌روزرسانی.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>هنگام بارگیری به‌روزرسانی خطایی رخ داد: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>فایل بارگیری‌شده آسیب دیده است.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>هنگام نصب به‌روزرسانی خطایی رخ داد.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>در حال نصب به‌روزرسانی. لطفاً صبر کنید.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>بارگیری به‌روزرسانی</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>سرور به‌روزرسانی</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>سرور به‌روزرسانی:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>کلید عمومی:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>اگر سرور به‌روزرسانی مشخص نشود، سرور پیش‌فرض استفاده می‌شود. اگر کلید عمومی مشخص نشود، کلید داخلی استفاده می‌شود.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>نشانی سرور به‌روزرسانی نامعتبری وارد شده است.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>نشانی سرور به‌روزرسانی را وارد کنید.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>کلید عمومی نامعتبری وارد شده است.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>ذخیره سرور به‌روزرسانی ناموفق بود.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;بدون کاربر&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>پرسش اتصال</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>سایه</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>قطع‌شده</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>بیکار</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>در حال شنود</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی‌شده</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>از کار افتاده</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>آغازسازی</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>مدیر سیستم</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>مدیر</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>اپراتور</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>انواع نشست</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>ایجاد پوشه برای ضبط ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>ایجاد فایل برای ضبط ممکن نیست.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>هنگام نوشتن ضبط خطایی رخ داد.</translation>
    </message>
</context>
</TS>
