<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Fyrel Client developers</source>
        <translation>Telif hakkı © 2026 Fyrel Client geliştiricileri</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>Hizmet Bilgileri</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>Bağış yapın!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Sürüm: %1 (%2)</translation>
    </message>
    <message>
        <source>Fyrel Client is free software released under GNU General Public License 3.</source>
        <translation>Fyrel Client, GNU Genel Kamu Lisansı 3 altında yayımlanan özgür bir yazılımdır.</translation>
    </message>
    <message>
        <source>You can get a copy of license here:</source>
        <translation>Lisansın bir kopyasını buradan edinebilirsiniz:</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>GNU GPL lisansının çevirisini de buradan edinebilirsiniz:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Ana sayfa:</translation>
    </message>
    <message>
        <source>GitHub page:</source>
        <translation>GitHub sayfası:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Geliştiriciler</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Çevirmenler</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>Üçüncü taraf bileşenler</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>Grafikler ve görseller</translation>
    </message>
    <message>
        <source>Icons by %1</source>
        <translation>Simgeler: %1</translation>
    </message>
    <message>
        <source>the Fyrel Client developers</source>
        <translation>Fyrel Client geliştiricileri</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Yol: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>Günlük dizini: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>Günlük dosyası: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>Derleme Bilgileri</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git dalı: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git commit: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Derleme</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>Derleme tarihi: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>Derleme saati: %1</translation>
    </message>
    <message>
        <source>Detected Problems</source>
        <translation>Algılanan Sorunlar</translation>
    </message>
    <message>
        <source>No problems detected</source>
        <translation>Sorun algılanmadı</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Sürüm Bilgileri</translation>
    </message>
</context>
<context>
    <name>AccessLogListModel</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Oturum Türü</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>İstemci Adresi</translation>
    </message>
    <message>
        <source>Client Computer</source>
        <translation>İstemci Bilgisayarı</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>İstemci Sürümü</translation>
    </message>
    <message>
        <source>Client OS</source>
        <translation>İstemci İşletim Sistemi</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Ana Makine Kimliği</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Ana Makine Bilgisayarı</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Ana Makine Adresi</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>An incorrect path to the folder was entered.</source>
        <translation>Klasör için yanlış bir yol girildi.</translation>
    </message>
</context>
<context>
    <name>AddressBarModel</name>
    <message>
        <source>Home Folder</source>
        <translation>Ana Klasör</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Internal Storage</source>
        <translation>Dahili Depolama</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD Kart</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Optik Sürücü</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Çıkarılabilir Sürücü</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Sabit Sürücü</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Ağ Sürücüsü</translation>
    </message>
    <message>
        <source>RAM Drive</source>
        <translation>RAM Sürücüsü</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Masaüstü Klasörü</translation>
    </message>
    <message>
        <source>Root Directory</source>
        <translation>Kök Dizin</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>İndirilenler Klasörü</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Resimler Klasörü</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Belgeler Klasörü</translation>
    </message>
    <message>
        <source>Camera Folder</source>
        <translation>Kamera Klasörü</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Unknown Drive</source>
        <translation>Bilinmeyen Sürücü</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Parola %n karakterden kısa olamaz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Girdiğiniz parola güvenlik gereksinimlerini karşılamıyor!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Parola küçük ve büyük harf ile rakam içermeli ve %n karakterden kısa olmamalıdır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Farklı bir parola girmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Authorization</source>
        <translation>Yetkilendirme</translation>
    </message>
    <message>
        <source>Enter user name and password</source>
        <translation>Kullanıcı adı ve parolayı girin</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Kullanıcı Adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>One-time password connection</source>
        <translation>Tek kullanımlık parola ile bağlantı</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Kayıtlı kimlik bilgilerini kullan</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Kimlik Bilgileri:</translation>
    </message>
    <message>
        <source>Save sign-in data</source>
        <translation>Oturum açma bilgilerini kaydet</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Parola boş olamaz.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Kullanıcı adı boş olamaz.</translation>
    </message>
</context>
<context>
    <name>ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
</context>
<context>
    <name>ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>Fyrel Chat</source>
        <translation>Fyrel Sohbet</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>İleti gönder</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>Save chat...</source>
        <translation>Sohbeti kaydet...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Sohbeti temizle</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>%1 kullanıcısı sohbete katıldı (%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>%1 kullanıcısı sohbetten ayrıldı (%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 yazıyor...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>%1 kullanıcısı oturum açmadı (%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>%1 kullanıcısı oturum açtı (%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>Bağlı kullanıcı yok (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>İleti çok uzun. En fazla ileti uzunluğu %n karakterdir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Dosya yazmak için açılamadı.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Dosya yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Unable to create a backup in the directory &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dizininde yedek oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Unable to create a backup. Some records of the database are damaged. Fix or delete them.</source>
        <translation>Yedek oluşturulamıyor. Veritabanındaki bazı kayıtlar bozuk. Bunları düzeltin veya silin.</translation>
    </message>
    <message>
        <source>Unable to create a backup.</source>
        <translation>Yedek oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Unable to move the address book into the new format. The old address book is not changed, and the next start tries again. The details are in the log.</source>
        <translation>Adres defteri yeni biçime taşınamıyor. Eski adres defteri değiştirilmez ve bir sonraki başlatmada yeniden denenir. Ayrıntılar günlükte.</translation>
    </message>
    <message>
        <source>Show the database selection dialog.</source>
        <translation>Veritabanı seçim iletişim kutusunu göster.</translation>
    </message>
    <message>
        <source>Fyrel Client</source>
        <translation>Fyrel Client</translation>
    </message>
    <message>
        <source>Unable to open the display. Fyrel Client needs a graphical desktop session.</source>
        <translation>Ekran açılamıyor. Fyrel Client grafik bir masaüstü oturumu gerektirir.</translation>
    </message>
</context>
<context>
    <name>ClientListModel</name>
    <message>
        <source>Computer Name</source>
        <translation>Bilgisayar Adı</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Bağlantı Zamanı</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Mimari</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim Sistemi</translation>
    </message>
</context>
<context>
    <name>ClientWindow</name>
    <message>
        <source>The specified router is unavailable.</source>
        <translation>Belirtilen yönlendirici kullanılamıyor.</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Yönlendiricinin verileri bozuk. Yönlendiriciyi düzenleyin ve verileri yeniden girin.</translation>
    </message>
    <message>
        <source>The specified router is offline.</source>
        <translation>Belirtilen yönlendirici çevrimdışı.</translation>
    </message>
    <message>
        <source>Requesting connection to the host...</source>
        <translation>Ana makineye bağlantı isteniyor...</translation>
    </message>
    <message>
        <source>Connection offer received.</source>
        <translation>Bağlantı teklifi alındı.</translation>
    </message>
    <message>
        <source>Error requesting connection via router.</source>
        <translation>Yönlendirici üzerinden bağlantı istenirken hata oluştu.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Oturum başladı.</translation>
    </message>
    <message>
        <source>Connecting to host %1...</source>
        <translation>%1 ana makinesine bağlanılıyor...</translation>
    </message>
    <message>
        <source>Connecting to host %1:%2...</source>
        <translation>%1:%2 ana makinesine bağlanılıyor...</translation>
    </message>
    <message>
        <source>Host is unavailable yet. Waiting to reconnect...</source>
        <translation>Ana makine henüz kullanılamıyor. Yeniden bağlanmak için bekleniyor...</translation>
    </message>
    <message>
        <source>The Host version is newer than the Client version (%1 &gt; %2). Please update the application.</source>
        <translation>Ana makine sürümü istemci sürümünden daha yeni (%1 &gt; %2). Lütfen uygulamayı güncelleyin.</translation>
    </message>
    <message>
        <source>Timeout waiting for reconnection to host.</source>
        <translation>Ana makineye yeniden bağlanma beklenirken zaman aşımı oluştu.</translation>
    </message>
</context>
<context>
    <name>CredentialDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Kullanıcı Adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Ad boş olamaz.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Ad çok uzun. En fazla ad uzunluğu %n karakterdir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Geçersiz kullanıcı adı.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Kullanıcı adı boş olamaz ve yalnızca harf, rakam ve &quot;_&quot;, &quot;-&quot;, &quot;.&quot; karakterlerini içerebilir.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Parola boş olamaz.</translation>
    </message>
    <message>
        <source>Enter the user name, for example %1. On a computer in a domain, this is a domain account.</source>
        <translation>Kullanıcı adını girin, örneğin %1. Etki alanındaki bir bilgisayarda bu, bir etki alanı hesabıdır.</translation>
    </message>
    <message>
        <source>For an account of another domain, add the domain, for example %1 or %2.</source>
        <translation>Başka bir etki alanının hesabı için etki alanını ekleyin, örneğin %1 veya %2.</translation>
    </message>
    <message>
        <source>For a local account on a computer in a domain, add %1 before the name, for example %2.</source>
        <translation>Etki alanındaki bir bilgisayarda yerel bir hesap için adın önüne %1 ekleyin, örneğin %2.</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>OS Credentials</source>
        <translation>İşletim Sistemi Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Kimlik Bilgisi Ekle</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Kimlik Bilgisini Düzenle</translation>
    </message>
    <message>
        <source>Unable to add credentials</source>
        <translation>Kimlik bilgileri eklenemiyor</translation>
    </message>
    <message>
        <source>Unable to modify credentials</source>
        <translation>Kimlik bilgileri değiştirilemiyor</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Kimlik bilgileri okunamadı.</translation>
    </message>
    <message>
        <source>The credentials are damaged. Enter them again.</source>
        <translation>Kimlik bilgileri bozuk. Yeniden girin.</translation>
    </message>
</context>
<context>
    <name>CredentialExportDialog</name>
    <message>
        <source>Export Credentials</source>
        <translation>Kimlik Bilgilerini Dışa Aktar</translation>
    </message>
    <message>
        <source>Select the credentials to export and enter a password. The file will be encrypted, and the same password will be required to import it.</source>
        <translation>Dışa aktarılacak kimlik bilgilerini seçin ve bir parola girin. Dosya şifrelenecek ve içe aktarmak için aynı parola gerekecektir.</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tümünü işaretle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Tüm işaretleri kaldır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Failed to read the credentials.</source>
        <translation>Kimlik bilgileri okunamadı.</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel Kimlik Bilgileri (*.fyrel-credentials);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.
Credentials exported: %1</source>
        <translation>Dışa aktarma başarıyla tamamlandı.
Dışa aktarılan kimlik bilgileri: %1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Dosya yazılamıyor.</translation>
    </message>
    <message>
        <source>Failed to export the credentials.</source>
        <translation>Kimlik bilgileri dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>Reading the credentials...</source>
        <translation>Kimlik bilgileri okunuyor...</translation>
    </message>
    <message>
        <source>Writing the credentials file...</source>
        <translation>Kimlik bilgileri dosyası yazılıyor...</translation>
    </message>
</context>
<context>
    <name>CredentialImportDialog</name>
    <message>
        <source>Import Credentials</source>
        <translation>Kimlik Bilgilerini İçe Aktar</translation>
    </message>
    <message>
        <source>Select a file, enter the password it was exported with and open it. The checked credentials will be imported, and the ones that already exist will be replaced.</source>
        <translation>Bir dosya seçin, dışa aktarılırken kullanılan parolayı girin ve dosyayı açın. İşaretli kimlik bilgileri içe aktarılacak, zaten var olanlar değiştirilecektir.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tümünü işaretle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Tüm işaretleri kaldır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>The file is not a valid credentials file.</source>
        <translation>Dosya geçerli bir kimlik bilgileri dosyası değil.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Desteklenmeyen dosya biçimi sürümü.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Dosyanın şifresi belirtilen parolayla çözülemiyor.</translation>
    </message>
    <message>
        <source>Failed to import the credentials.</source>
        <translation>Kimlik bilgileri içe aktarılamadı.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>Fyrel Credentials (*.fyrel-credentials);;All files (*)</source>
        <translation>Fyrel Kimlik Bilgileri (*.fyrel-credentials);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Mevcut</translation>
    </message>
    <message>
        <source>Unable to write credentials &quot;%1&quot;. The import was interrupted.
Credentials added: %2
Credentials replaced: %3</source>
        <translation>&quot;%1&quot; kimlik bilgileri yazılamıyor. İçe aktarma yarıda kesildi.
Eklenen kimlik bilgileri: %2
Değiştirilen kimlik bilgileri: %3</translation>
    </message>
    <message>
        <source>Import completed successfully.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>İçe aktarma başarıyla tamamlandı.
Eklenen kimlik bilgileri: %1
Değiştirilen kimlik bilgileri: %2</translation>
    </message>
    <message>
        <source>Reading the credentials file...</source>
        <translation>Kimlik bilgileri dosyası okunuyor...</translation>
    </message>
    <message>
        <source>Importing the credentials...</source>
        <translation>Kimlik bilgileri içe aktarılıyor...</translation>
    </message>
    <message>
        <source>Importing the credentials: %1 of %2</source>
        <translation>Kimlik bilgileri içe aktarılıyor: %1 / %2</translation>
    </message>
    <message>
        <source>The import was cancelled.
Credentials added: %1
Credentials replaced: %2</source>
        <translation>İçe aktarma iptal edildi.
Eklenen kimlik bilgileri: %1
Değiştirilen kimlik bilgileri: %2</translation>
    </message>
</context>
<context>
    <name>CredentialListModel</name>
    <message>
        <source>OS Credentials</source>
        <translation>İşletim Sistemi Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>Fyrel Credentials</source>
        <translation>Fyrel Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
</context>
<context>
    <name>CredentialPanel</name>
    <message>
        <source>Not Selected</source>
        <translation>Seçilmedi</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Oturum Aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Current password:</source>
        <translation>Geçerli parola:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Parolayı onaylayın:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Yeni parola:</translation>
    </message>
    <message>
        <source>Enter the current password.</source>
        <translation>Geçerli parolayı girin.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Parola boş olamaz.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Parolalar eşleşmiyor.</translation>
    </message>
</context>
<context>
    <name>CredentialsTab</name>
    <message>
        <source>Export Credentials...</source>
        <translation>Kimlik Bilgilerini Dışa Aktar...</translation>
    </message>
    <message>
        <source>Import Credentials...</source>
        <translation>Kimlik Bilgilerini İçe Aktar...</translation>
    </message>
    <message>
        <source>Add Credentials</source>
        <translation>Kimlik Bilgisi Ekle</translation>
    </message>
    <message>
        <source>Edit Credentials</source>
        <translation>Kimlik Bilgisini Düzenle</translation>
    </message>
    <message>
        <source>Delete Credentials</source>
        <translation>Kimlik Bilgisini Sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete credentials &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; kimlik bilgilerini silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Unable to delete credentials.</source>
        <translation>Kimlik bilgileri silinemiyor.</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Veriler okunamadı. Liste güncel olmayabilir.</translation>
    </message>
</context>
<context>
    <name>DesktopToolBar</name>
    <message>
        <source>Lock toolbar</source>
        <translation>Araç çubuğunu kilitle</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Otomatik boyut</translation>
    </message>
    <message>
        <source>Automatic window size</source>
        <translation>Otomatik pencere boyutu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Switch to full screen mode or back</source>
        <translation>Tam ekran moduna geç veya geri dön</translation>
    </message>
    <message>
        <source>Automatic scrolling</source>
        <translation>Otomatik kaydırma</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Tuş birleşimleri gönder</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Delete</source>
        <translation>Ctrl+Alt+Delete gönder</translation>
    </message>
    <message>
        <source>Advanced menu</source>
        <translation>Gelişmiş menü</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Ekran görüntüsünü kaydet...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Güç denetimi</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Sistem Bilgileri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Close session</source>
        <translation>Oturumu sonlandır</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Pencereye sığdır</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Pencereyi simge durumuna küçült</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Reboot (Safe mode)</source>
        <translation>Yeniden başlat (Güvenli mod)</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Güvenli modda yeniden başlat</translation>
    </message>
    <message>
        <source>Paste clipboard as keystrokes</source>
        <translation>Panoyu tuş vuruşları olarak yapıştır</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>Task Manager</source>
        <translation>Görev Yöneticisi</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Key combinations</source>
        <translation>Tuş birleşimleri</translation>
    </message>
    <message>
        <source>Send key combination</source>
        <translation>Tuş birleşimi gönder</translation>
    </message>
    <message>
        <source>Switch Session</source>
        <translation>Oturum Değiştir</translation>
    </message>
    <message>
        <source>Resolution selection</source>
        <translation>Çözünürlük seçimi</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Betikler</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Are you sure you want to shutdown the remote computer?</source>
        <translation>Uzak bilgisayarı kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer?</source>
        <translation>Uzak bilgisayarı yeniden başlatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the remote computer in Safe Mode?</source>
        <translation>Uzak bilgisayarı Güvenli Modda yeniden başlatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the user session on the remote computer?</source>
        <translation>Uzak bilgisayardaki kullanıcı oturumunu sonlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to lock the user session on the remote computer?</source>
        <translation>Uzak bilgisayardaki kullanıcı oturumunu kilitlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçek</translation>
    </message>
    <message>
        <source>Are you sure you want to run &quot;%1&quot; on the remote computer?</source>
        <translation>Uzak bilgisayarda &quot;%1&quot; çalıştırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Wait for host</source>
        <translation>Ana makineyi bekle</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Oturum %1</translation>
    </message>
    <message>
        <source>Session %1 (%2)</source>
        <translation>Oturum %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopWidget</name>
    <message>
        <source>The session was paused by a remote user</source>
        <translation>Oturum uzak bir kullanıcı tarafından duraklatıldı</translation>
    </message>
    <message>
        <source>The session is temporarily unavailable</source>
        <translation>Oturum geçici olarak kullanılamıyor</translation>
    </message>
    <message>
        <source>The session is permanently unavailable</source>
        <translation>Oturum kalıcı olarak kullanılamıyor</translation>
    </message>
    <message>
        <source>Waiting for the remote user to confirm screen capture</source>
        <translation>Uzak kullanıcının ekran yakalamayı onaylaması bekleniyor</translation>
    </message>
    <message>
        <source>The remote device screen is locked</source>
        <translation>Uzak cihazın ekranı kilitli</translation>
    </message>
    <message>
        <source>Error while receiving video stream: %1</source>
        <translation>Video akışı alınırken hata: %1</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Geçersiz kullanıcı adı veya parola.</translation>
    </message>
    <message>
        <source>The password has expired.</source>
        <translation>Parolanın süresi doldu.</translation>
    </message>
    <message>
        <source>The account is locked out.</source>
        <translation>Hesap kilitlendi.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Hesap devre dışı.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;BMP Image (*.bmp)</source>
        <translation>PNG Görüntüsü (*.png);;BMP Görüntüsü (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save image</source>
        <translation>Görüntü kaydedilemedi</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Betik</translation>
    </message>
    <message>
        <source>Unable to run the script on the remote computer.</source>
        <translation>Betik uzak bilgisayarda çalıştırılamıyor.</translation>
    </message>
    <message>
        <source>Another script is running on the remote computer. Wait for it to finish and try again.</source>
        <translation>Uzak bilgisayarda başka bir betik çalışıyor. Bitmesini bekleyip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok Say</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanları Geri Yükle</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne Evet</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Tümüne Hayır</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Successfully completed</source>
        <translation>Başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>No logged in user</source>
        <translation>Oturum açmış kullanıcı yok</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Geçersiz istek</translation>
    </message>
    <message>
        <source>Invalid directory or file name</source>
        <translation>Geçersiz dizin veya dosya adı</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Yol bulunamadı</translation>
    </message>
    <message>
        <source>Path already exists</source>
        <translation>Yol zaten var</translation>
    </message>
    <message>
        <source>No drives found</source>
        <translation>Sürücü bulunamadı</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Erişim reddedildi</translation>
    </message>
    <message>
        <source>Could not open file for reading</source>
        <translation>Dosya okumak için açılamadı</translation>
    </message>
    <message>
        <source>Could not create or replace file</source>
        <translation>Dosya oluşturulamadı veya değiştirilemedi</translation>
    </message>
    <message>
        <source>Could not write to file</source>
        <translation>Dosyaya yazılamadı</translation>
    </message>
    <message>
        <source>Could not read file</source>
        <translation>Dosya okunamadı</translation>
    </message>
    <message>
        <source>Drive not ready</source>
        <translation>Sürücü hazır değil</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Bilinmeyen hata kodu</translation>
    </message>
    <message>
        <source>A path in the chosen folders is longer than %L1 characters.</source>
        <translation>Seçilen klasörlerdeki bir yol %L1 karakterden uzun.</translation>
    </message>
    <message>
        <source>The chosen folders hold more than %L1 files and folders.</source>
        <translation>Seçilen klasörlerde %L1 taneden fazla dosya ve klasör var.</translation>
    </message>
    <message>
        <source>The names in the chosen folders add up to more than %L1 characters.</source>
        <translation>Seçilen klasörlerdeki adlar toplamda %L1 karakteri aşıyor.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirilme</translation>
    </message>
</context>
<context>
    <name>FileNameEditor</name>
    <message>
        <source>The name can not contain characters %1.</source>
        <translation>Ad şu karakterleri içeremez: %1.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Browse to parent folder (Backspace)</source>
        <translation>Üst klasöre git (Backspace)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Yenile (F5)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Yeni klasör oluştur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete selected object(s) (Delete)</source>
        <translation>Seçili nesneleri sil (Delete)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Send selected object(s) (F11)</source>
        <translation>Seçili nesneleri gönder (F11)</translation>
    </message>
    <message>
        <source>Failed to get list of drives: %1</source>
        <translation>Sürücü listesi alınamadı: %1</translation>
    </message>
    <message>
        <source>Failed to get list of files: %1</source>
        <translation>Dosya listesi alınamadı: %1</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>Dizin oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Failed to rename item: %1</source>
        <translation>Öğe yeniden adlandırılamadı: %1</translation>
    </message>
    <message>
        <source>%1 object(s) selected</source>
        <translation>%1 nesne seçildi</translation>
    </message>
    <message>
        <source>&amp;Send	F11</source>
        <translation>&amp;Gönder	F11</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <translation>&amp;Sil	Delete</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>Klasör &amp;Oluştur</translation>
    </message>
    <message>
        <source>Folder name can not be empty.</source>
        <translation>Klasör adı boş olamaz.</translation>
    </message>
    <message>
        <source>Name contains invalid characters.</source>
        <translation>Ad geçersiz karakterler içeriyor.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <translation>Seçili öğeleri silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>FileRemoveWidget</name>
    <message>
        <source>File Removal</source>
        <translation>Dosya Silme</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Geçerli Görev:</translation>
    </message>
    <message>
        <source>Creating a list of files to delete...</source>
        <translation>Silinecek dosyaların listesi oluşturuluyor...</translation>
    </message>
    <message>
        <source>Deleting:</source>
        <translation>Siliniyor:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancel removal of files.</source>
        <translation>Dosya silmeyi iptal et.</translation>
    </message>
    <message>
        <source>Deleting items.</source>
        <translation>Öğeler siliniyor.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the list of files: %1</source>
        <translation>Dosya listesi alınırken bir hata oluştu: %1</translation>
    </message>
    <message>
        <source>Failed to delete &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; silinemedi: %2.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tümünü Atla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Current Task:</source>
        <translation>Geçerli Görev:</translation>
    </message>
    <message>
        <source>Creating a list of files to copy...</source>
        <translation>Kopyalanacak dosyaların listesi oluşturuluyor...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hedef:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Toplam:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Öğe:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancel transfer of files.</source>
        <translation>Dosya aktarımını iptal et.</translation>
    </message>
    <message>
        <source>Copying items.</source>
        <translation>Öğeler kopyalanıyor.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tümünü Atla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tümünü Değiştir</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>An error occurred while building the file queue for copying</source>
        <translation>Kopyalanacak dosya kuyruğu oluşturulurken bir hata oluştu</translation>
    </message>
    <message>
        <source>Failed to create directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini oluşturulamadı: %2</translation>
    </message>
    <message>
        <source>Failed to create file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası oluşturulamadı: %2</translation>
    </message>
    <message>
        <source>Failed to open file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası açılamadı: %2</translation>
    </message>
    <message>
        <source>Failed to write file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası yazılamadı: %2</translation>
    </message>
    <message>
        <source>Not enough free space on the disk for &quot;%1&quot;</source>
        <translation>Disk üzerinde &quot;%1&quot; için yeterli boş alan yok</translation>
    </message>
    <message>
        <source>Failed to read file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası okunamadı: %2</translation>
    </message>
    <message>
        <source>Unknown error type while copying files</source>
        <translation>Dosyalar kopyalanırken bilinmeyen türde bir hata oluştu</translation>
    </message>
</context>
<context>
    <name>FileTransferWindow</name>
    <message>
        <source>Local Computer</source>
        <translation>Yerel Bilgisayar</translation>
    </message>
    <message>
        <source>Remote Computer</source>
        <translation>Uzak Bilgisayar</translation>
    </message>
    <message>
        <source>Session error: %1</source>
        <translation>Oturum hatası: %1</translation>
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
        <translation>B/sn</translation>
    </message>
    <message>
        <source>kB/s</source>
        <translation>kB/sn</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/sn</translation>
    </message>
    <message>
        <source>GB/s</source>
        <translation>GB/sn</translation>
    </message>
    <message>
        <source>TB/s</source>
        <translation>TB/sn</translation>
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
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
</context>
<context>
    <name>HostConnectCheck</name>
    <message>
        <source>The data of the router is damaged. Edit the router and enter it again.</source>
        <translation>Yönlendiricinin verileri bozuk. Yönlendiriciyi düzenleyin ve verileri yeniden girin.</translation>
    </message>
    <message>
        <source>The host is reached through a router, but no router is set. Add a router or enter the address of the host instead of its ID.</source>
        <translation>Ana makineye bir yönlendirici üzerinden erişiliyor, ancak ayarlanmış bir yönlendirici yok. Bir yönlendirici ekleyin veya kimliği yerine ana makinenin adresini girin.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Yönlendirici okunamadı.</translation>
    </message>
    <message>
        <source>The router is turned off. Turn it on in the router settings to connect to this host.</source>
        <translation>Yönlendirici kapalı. Bu ana makineye bağlanmak için yönlendirici ayarlarından açın.</translation>
    </message>
    <message>
        <source>The host has an incorrect address.</source>
        <translation>Ana makinenin adresi yanlış.</translation>
    </message>
</context>
<context>
    <name>HostListModel</name>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Ana Makine Kimliği</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Görünen Ad</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Bilgisayar Adı</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Alan</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim Sistemi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Mimari</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Son Bağlantı</translation>
    </message>
    <message>
        <source>Last Modify</source>
        <translation>Son Değişiklik</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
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
        <translation>Yenile</translation>
    </message>
    <message>
        <source>The host has not reported telemetry yet.</source>
        <translation>Ana makine henüz telemetri bildirmedi.</translation>
    </message>
    <message>
        <source>The telemetry of the host could not be read.</source>
        <translation>Ana makinenin telemetrisi okunamadı.</translation>
    </message>
    <message>
        <source>The telemetry of the host is in a newer format. Update the client to view it.</source>
        <translation>Ana makinenin telemetrisi daha yeni bir biçimde. Görüntülemek için istemciyi güncelleyin.</translation>
    </message>
</context>
<context>
    <name>LocalEntryChecks</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Ad boş olamaz.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Ad çok uzun. En fazla ad uzunluğu %n karakterdir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long comment. The maximum length of the comment is %n characters.</source>
        <translation>
            <numerusform>Açıklama çok uzun. En fazla açıklama uzunluğu %n karakterdir.</numerusform>
        </translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Geçersiz bir ana makine adresi girildi.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; characters.</source>
        <translation>Kullanıcı adı boş olamaz ve yalnızca harf, rakam ve &quot;_&quot;, &quot;-&quot;, &quot;.&quot; karakterlerini içerebilir.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Hem kullanıcı adını hem parolayı girin veya ikisini de boş bırakın.</translation>
    </message>
</context>
<context>
    <name>LocalGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Üst Grup:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Grup Ekle</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Grubu Düzenle</translation>
    </message>
    <message>
        <source>Failed to read the group.</source>
        <translation>Grup okunamadı.</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Grup listesi okunamadı.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Yerel</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Seçili üst grupta bu ada sahip bir grup zaten var.</translation>
    </message>
    <message>
        <source>Unable to add group</source>
        <translation>Grup eklenemiyor</translation>
    </message>
    <message>
        <source>Unable to modify group</source>
        <translation>Grup değiştirilemiyor</translation>
    </message>
</context>
<context>
    <name>LocalGroupWidget</name>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Veriler okunamadı. Liste güncel olmayabilir.</translation>
    </message>
</context>
<context>
    <name>LocalHostDialog</name>
    <message>
        <source>Host</source>
        <translation>Ana Makine</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grup:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>Address / ID:</source>
        <translation>Adres / Kimlik:</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Ana makine adı, IP adresi veya kimlik</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Kayıtlı kimlik bilgilerini kullan</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Kullanıcı Adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Kimlik Bilgileri:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Ana Makine Ekle</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Ana Makineyi Düzenle</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Kimlik bilgileri listesi okunamadı.</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Profil listesi okunamadı.</translation>
    </message>
    <message>
        <source>Failed to read data from the local database.</source>
        <translation>Yerel veritabanından veri okunamadı.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Seçili grupta bu ada sahip bir ana makine zaten var.</translation>
    </message>
    <message>
        <source>Unable to add host</source>
        <translation>Ana makine eklenemiyor</translation>
    </message>
    <message>
        <source>Unable to modify host</source>
        <translation>Ana makine değiştirilemiyor</translation>
    </message>
    <message>
        <source>Failed to read the list of groups.</source>
        <translation>Grup listesi okunamadı.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Yerel</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Ana makine bilgileri yerel veritabanından alınamadı.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Enter it again.</source>
        <translation>Ana makinenin verileri bozuk. Yeniden girin.</translation>
    </message>
</context>
<context>
    <name>LocalHostListModel</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adres / Kimlik</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Last Connect</source>
        <translation>Son Bağlantı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlandı</translation>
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
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Eylemler</translation>
    </message>
    <message>
        <source>Session Type</source>
        <translation>Oturum Türü</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Araç Çubuğu</translation>
    </message>
    <message>
        <source>Quick Connect...</source>
        <translation>Hızlı Bağlan...</translation>
    </message>
    <message>
        <source>Credentials...</source>
        <translation>Kimlik Bilgileri...</translation>
    </message>
    <message>
        <source>Profiles...</source>
        <translation>Profiller...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ayarlar...</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP Bağlayıcısı</translation>
    </message>
    <message>
        <source>Change Database...</source>
        <translation>Veritabanını Değiştir...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Her Zaman Üstte</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Arama Alanı</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Büyük simgeler</translation>
    </message>
    <message>
        <source>Open Sessions in Tabs</source>
        <translation>Oturumları Sekmelerde Aç</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>Çevrimiçi Yardım...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Are you sure you want to close the application?</source>
        <translation>Uygulamayı kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Close all sessions to change the database.</source>
        <translation>Veritabanını değiştirmek için tüm oturumları kapatın.</translation>
    </message>
    <message>
        <source>Close all dialogs to change the database.</source>
        <translation>Veritabanını değiştirmek için tüm iletişim kutularını kapatın.</translation>
    </message>
    <message>
        <source>Close all sessions to lock the application.</source>
        <translation>Uygulamayı kilitlemek için tüm oturumları kapatın.</translation>
    </message>
    <message>
        <source>Close all dialogs to lock the application.</source>
        <translation>Uygulamayı kilitlemek için tüm iletişim kutularını kapatın.</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Lock the application without saving?</source>
        <translation>Ayarlarda kaydedilmemiş değişiklikler var. Uygulama kaydedilmeden kilitlensin mi?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Change the database without saving?</source>
        <translation>Ayarlarda kaydedilmemiş değişiklikler var. Veritabanı kaydedilmeden değiştirilsin mi?</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the application without saving?</source>
        <translation>Ayarlarda kaydedilmemiş değişiklikler var. Uygulama kaydedilmeden kapatılsın mı?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message>
        <source>The MCP connector is already in use by another window of the application.</source>
        <translation>MCP bağlayıcısı uygulamanın başka bir penceresi tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>Unable to turn on the MCP connector.</source>
        <translation>MCP bağlayıcısı açılamıyor.</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Bilinmeyen uygulama</translation>
    </message>
    <message>
        <source>MCP Connector. Connected: %1</source>
        <translation>MCP Bağlayıcısı. Bağlı: %1</translation>
    </message>
    <message>
        <source>%1 - AI is connected</source>
        <translation>%1 - Yapay zekâ bağlı</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>Unable to open a web browser. The online help is at:
%1</source>
        <translation>Web tarayıcısı açılamıyor. Çevrimiçi yardım şu adreste:
%1</translation>
    </message>
</context>
<context>
    <name>ManagementTab</name>
    <message>
        <source>Add Group</source>
        <translation>Grup Ekle</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Grubu Sil</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Grubu Düzenle</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Parolayı Değiştir</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Olayları Temizle</translation>
    </message>
    <message>
        <source>Add Host</source>
        <translation>Ana Makine Ekle</translation>
    </message>
    <message>
        <source>Delete Host</source>
        <translation>Ana Makineyi Sil</translation>
    </message>
    <message>
        <source>Edit Host</source>
        <translation>Ana Makineyi Düzenle</translation>
    </message>
    <message>
        <source>Copy Host</source>
        <translation>Ana Makineyi Kopyala</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Sistem Bilgileri</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Alan Ekle</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Alanı Düzenle</translation>
    </message>
    <message>
        <source>Delete Space</source>
        <translation>Alanı Sil</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Kullanıcı Ekle</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Kullanıcıyı Düzenle</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Kullanıcıyı Sil</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Kaydet...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Backup...</source>
        <translation>Yedek Oluştur...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Yedekten Geri Yükle...</translation>
    </message>
    <message>
        <source>Auto-refresh Status</source>
        <translation>Durumu Otomatik Yenile</translation>
    </message>
    <message>
        <source>Delete Hosts</source>
        <translation>Ana Makineleri Sil</translation>
    </message>
    <message>
        <source>Fyrel Backup (*.fyrel-backup);;All files (*)</source>
        <translation>Fyrel Yedeği (*.fyrel-backup);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Export completed successfully.</source>
        <translation>Dışa aktarma başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Router exported</source>
        <translation>Yönlendirici dışa aktarıldı</translation>
    </message>
    <message>
        <source>Router hosts exported: %L1</source>
        <translation>Dışa aktarılan yönlendirici ana makineleri: %L1</translation>
    </message>
    <message>
        <source>Local groups exported: %L1</source>
        <translation>Dışa aktarılan yerel gruplar: %L1</translation>
    </message>
    <message>
        <source>Local hosts exported: %L1</source>
        <translation>Dışa aktarılan yerel ana makineler: %L1</translation>
    </message>
    <message>
        <source>Credentials exported: %L1</source>
        <translation>Dışa aktarılan kimlik bilgileri: %L1</translation>
    </message>
    <message>
        <source>Profiles exported: %L1</source>
        <translation>Dışa aktarılan profiller: %L1</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>İçe aktarma başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Router imported</source>
        <translation>Yönlendirici içe aktarıldı</translation>
    </message>
    <message>
        <source>Router hosts imported: %L1</source>
        <translation>İçe aktarılan yönlendirici ana makineleri: %L1</translation>
    </message>
    <message>
        <source>Local groups imported: %L1</source>
        <translation>İçe aktarılan yerel gruplar: %L1</translation>
    </message>
    <message>
        <source>Local hosts imported: %L1</source>
        <translation>İçe aktarılan yerel ana makineler: %L1</translation>
    </message>
    <message>
        <source>Credentials imported: %L1</source>
        <translation>İçe aktarılan kimlik bilgileri: %L1</translation>
    </message>
    <message>
        <source>Profiles imported: %L1</source>
        <translation>İçe aktarılan profiller: %L1</translation>
    </message>
    <message>
        <source>Unable to write the file.</source>
        <translation>Dosya yazılamıyor.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Veritabanındaki bazı kayıtlar bozuk. Bunları düzeltin veya silin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>Failed to create the backup.</source>
        <translation>Yedek oluşturulamadı.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>The file is not a valid backup.</source>
        <translation>Dosya geçerli bir yedek değil.</translation>
    </message>
    <message>
        <source>Unsupported file format version.</source>
        <translation>Desteklenmeyen dosya biçimi sürümü.</translation>
    </message>
    <message>
        <source>Unable to decrypt the file with the specified password.</source>
        <translation>Dosyanın şifresi belirtilen parolayla çözülemiyor.</translation>
    </message>
    <message>
        <source>The backup carries no data, so nothing was changed.</source>
        <translation>Yedek hiç veri içermiyor, bu nedenle hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Failed to restore from the backup.</source>
        <translation>Yedekten geri yüklenemedi.</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. The synchronized data on the router and on the other devices of the account saved in the backup will be replaced as well. Continue?</source>
        <translation>Şu anda depolanan her şey silinecek ve yedekteki verilerle değiştirilecek. Yönlendiricideki ve yedekte kayıtlı hesabın diğer cihazlarındaki eşitlenmiş veriler de değiştirilecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Everything stored now is deleted and replaced with what the backup holds. Continue?</source>
        <translation>Şu anda depolanan her şey silinecek ve yedekteki verilerle değiştirilecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Veritabanı kullanılamıyor.</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Yedek Oluştur</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Yedekten Geri Yükle</translation>
    </message>
    <message>
        <source>The backup was made on another installation. Enter the master password used there.</source>
        <translation>Yedek başka bir kurulumda oluşturuldu. Orada kullanılan ana parolayı girin.</translation>
    </message>
    <message>
        <source>The data of the host is damaged. Edit the host and enter it again.</source>
        <translation>Ana makinenin verileri bozuk. Ana makineyi düzenleyin ve verileri yeniden girin.</translation>
    </message>
    <message>
        <source>Failed to retrieve host information from the local database.</source>
        <translation>Ana makine bilgileri yerel veritabanından alınamadı.</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(kopya)</translation>
    </message>
    <message>
        <source>Failed to add the host to the local database.</source>
        <translation>Ana makine yerel veritabanına eklenemedi.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete host &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; ana makinesini silmek istediğinizden emin misiniz?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %Ln hosts?</source>
        <translation>
            <numerusform>%Ln ana makineyi silmek istediğinizden emin misiniz?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to remove host</source>
        <translation>Ana makine kaldırılamıyor</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n of the selected hosts.</source>
        <translation>
            <numerusform>Seçili ana makinelerden %n tanesi silinemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete space &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; alanını silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Failed to delete the space.</source>
        <translation>Alan silinemedi.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group &quot;%1&quot;? Hosts assigned to this group or its subgroups will be moved to the space root.</source>
        <translation>&quot;%1&quot; grubunu silmek istediğinizden emin misiniz? Bu gruba veya alt gruplarına atanmış ana makineler alanın köküne taşınacak.</translation>
    </message>
    <message>
        <source>Failed to delete the group.</source>
        <translation>Grup silinemedi.</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; session type is not available for Quick Support.</source>
        <translation>&quot;%1&quot; oturum türü Hızlı Destek için kullanılamaz.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>İptal ediliyor...</translation>
    </message>
    <message>
        <source>Checking the backup: %1 of %2 records</source>
        <translation>Yedek denetleniyor: %1 / %2 kayıt</translation>
    </message>
    <message>
        <source>Reading the address book...</source>
        <translation>Adres defteri okunuyor...</translation>
    </message>
    <message>
        <source>Reading the address book: %1 of %2 records</source>
        <translation>Adres defteri okunuyor: %1 / %2 kayıt</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Dosya okunuyor...</translation>
    </message>
    <message>
        <source>Writing the address book...</source>
        <translation>Adres defteri yazılıyor...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>Dosya yazılıyor...</translation>
    </message>
    <message>
        <source>Deleted %1 of %2 hosts...</source>
        <translation>%2 ana makineden %1 tanesi silindi...</translation>
    </message>
    <message>
        <source>The deletion was cancelled.</source>
        <translation>Silme işlemi iptal edildi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were deleted.</source>
        <translation>
            <numerusform>Seçili ana makinelerden %Ln tanesi silindi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok Say</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanları Geri Yükle</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne Evet</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Tümüne Hayır</translation>
    </message>
</context>
<context>
    <name>NetworkWorker</name>
    <message>
        <source>Failed to connect to the relay server</source>
        <translation>Röle sunucusuna bağlanılamadı</translation>
    </message>
</context>
<context>
    <name>PeerListModel</name>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Host ID</source>
        <translation>Ana Makine Kimliği</translation>
    </message>
    <message>
        <source>Host Address</source>
        <translation>Ana Makine Adresi</translation>
    </message>
    <message>
        <source>Client Address</source>
        <translation>İstemci Adresi</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Aktarılan</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
</context>
<context>
    <name>ProcessItem</name>
    <message>
        <source>System Idle Process</source>
        <translation>Sistem Boşta İşlemi</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>Bilinmeyen İşlem</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
</context>
<context>
    <name>ProfilesTab</name>
    <message>
        <source>Desktop Features</source>
        <translation>Masaüstü Özellikleri</translation>
    </message>
    <message>
        <source>Enable audio</source>
        <translation>Sesi etkinleştir</translation>
    </message>
    <message>
        <source>Enable clipboard</source>
        <translation>Panoyu etkinleştir</translation>
    </message>
    <message>
        <source>Show shape of remote cursor</source>
        <translation>Uzak imlecin şeklini göster</translation>
    </message>
    <message>
        <source>Show position of remote cursor</source>
        <translation>Uzak imlecin konumunu göster</translation>
    </message>
    <message>
        <source>Disable desktop effects</source>
        <translation>Masaüstü efektlerini devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable desktop wallpaper</source>
        <translation>Masaüstü duvar kâğıdını devre dışı bırak</translation>
    </message>
    <message>
        <source>Lock computer at disconnect</source>
        <translation>Bağlantı kesildiğinde bilgisayarı kilitle</translation>
    </message>
    <message>
        <source>Block remote input</source>
        <translation>Uzak girişi engelle</translation>
    </message>
    <message>
        <source>Send key combinations</source>
        <translation>Tuş birleşimleri gönder</translation>
    </message>
    <message>
        <source>Desktop Screen</source>
        <translation>Masaüstü Ekranı</translation>
    </message>
    <message>
        <source>Preferred resolution:</source>
        <translation>Tercih edilen çözünürlük:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>Scale image to window size on the host side</source>
        <translation>Görüntüyü ana makine tarafında pencere boyutuna ölçekle</translation>
    </message>
    <message>
        <source>Desktop Recording</source>
        <translation>Masaüstü Kaydı</translation>
    </message>
    <message>
        <source>Automatically start recording sessions on connection</source>
        <translation>Bağlantıda oturum kaydını otomatik olarak başlat</translation>
    </message>
    <message>
        <source>Write path:</source>
        <translation>Kayıt yolu:</translation>
    </message>
    <message>
        <source>UDP Connections</source>
        <translation>UDP Bağlantıları</translation>
    </message>
    <message>
        <source>Allow direct connections</source>
        <translation>Doğrudan bağlantılara izin ver</translation>
    </message>
    <message>
        <source>Allow UDP Hole Punching</source>
        <translation>UDP Hole Punching&apos;e izin ver</translation>
    </message>
    <message>
        <source>Allow PCP protocol</source>
        <translation>PCP protokolüne izin ver</translation>
    </message>
    <message>
        <source>Allow NAT-PMP protocol</source>
        <translation>NAT-PMP protokolüne izin ver</translation>
    </message>
    <message>
        <source>Allow UPnP protocol</source>
        <translation>UPnP protokolüne izin ver</translation>
    </message>
    <message>
        <source>Add Profile...</source>
        <translation>Profil Ekle...</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Profili Yeniden Adlandır...</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profili Sil</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Ad boş olamaz.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Ad çok uzun. En fazla ad uzunluğu %n karakterdir.</numerusform>
        </translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Bu ada sahip bir profil zaten var.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Profil Ekle</translation>
    </message>
    <message>
        <source>Unable to add profile.</source>
        <translation>Profil eklenemiyor.</translation>
    </message>
    <message>
        <source>Failed to read the profile.</source>
        <translation>Profil okunamadı.</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Profili Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Unable to rename profile.</source>
        <translation>Profil yeniden adlandırılamıyor.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; profilini silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Unable to delete profile.</source>
        <translation>Profil silinemiyor.</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Yol seçin</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Profil listesi okunamadı.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Unable to save profile.</source>
        <translation>Profil kaydedilemiyor.</translation>
    </message>
    <message>
        <source>The profile is damaged. Fix or delete it.</source>
        <translation>Profil bozuk. Düzeltin veya silin.</translation>
    </message>
</context>
<context>
    <name>ProgressRunner</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>İptal ediliyor...</translation>
    </message>
    <message>
        <source>Finishing before the application quits...</source>
        <translation>Uygulama kapanmadan önce tamamlanıyor...</translation>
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
        <translation>Hızlı Bağlan</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Host name, IP address or ID</source>
        <translation>Ana makine adı, IP adresi veya kimlik</translation>
    </message>
    <message>
        <source>An invalid host address was entered.</source>
        <translation>Geçersiz bir ana makine adresi girildi.</translation>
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
        <translation>Bağlantı Zamanı</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Havuz Boyutu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Bilgisayar Adı</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Mimari</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim Sistemi</translation>
    </message>
</context>
<context>
    <name>Router2FA</name>
    <message>
        <source>Router %1 did not perform two-factor authentication. Signing in is not possible.</source>
        <translation>%1 yönlendiricisi iki faktörlü kimlik doğrulamayı gerçekleştirmedi. Oturum açmak mümkün değil.</translation>
    </message>
    <message>
        <source>Signed in as another user. Data synchronization has been turned off.</source>
        <translation>Başka bir kullanıcı olarak oturum açıldı. Veri eşitleme kapatıldı.</translation>
    </message>
</context>
<context>
    <name>RouterAccessLogWidget</name>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Address or computer name of the client</source>
        <translation>İstemcinin adresi veya bilgisayar adı</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>İstemci</translation>
    </message>
    <message>
        <source>ID, computer name or address of the host</source>
        <translation>Ana makinenin kimliği, bilgisayar adı veya adresi</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ana Makine</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filtreyi sıfırla</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Sayfa başına öğe:</translation>
    </message>
    <message>
        <source>All Session Types</source>
        <translation>Tüm Oturum Türleri</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n kayıt</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Dosya yazmak için açılamadı.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Dosya yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>RouterClientsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Sayfa başına öğe:</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s)</source>
        <translation>
            <numerusform>%n istemci</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect client &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; istemcisinin bağlantısını kesmek istediğinizden emin misiniz?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n clients?</source>
        <translation>
            <numerusform>%n istemcinin bağlantısını kesmek istediğinizden emin misiniz?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected clients.</source>
        <translation>
            <numerusform>Seçili istemcilerden %n tanesinin bağlantısı kesilemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Dosya yazmak için açılamadı.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Dosya yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>RouterController</name>
    <message>
        <source>Event history cleared.</source>
        <translation>Olay geçmişi temizlendi.</translation>
    </message>
    <message>
        <source>Data synchronization will be reset after connecting to router %1.</source>
        <translation>Veri eşitleme, %1 yönlendiricisine bağlandıktan sonra sıfırlanacak.</translation>
    </message>
    <message>
        <source>Connecting to router %1...</source>
        <translation>%1 yönlendiricisine bağlanılıyor...</translation>
    </message>
    <message>
        <source>Too many failed attempts. Router %1 accepts codes again in about %2 min.</source>
        <translation>Çok fazla başarısız deneme. %1 yönlendiricisi yaklaşık %2 dk sonra kodları yeniden kabul edecek.</translation>
    </message>
    <message>
        <source>The code was not accepted by router %1.</source>
        <translation>Kod %1 yönlendiricisi tarafından kabul edilmedi.</translation>
    </message>
    <message>
        <source>Router %1 is waiting for a two-factor code.</source>
        <translation>%1 yönlendiricisi iki faktörlü kod bekliyor.</translation>
    </message>
    <message>
        <source>Connection to router %1 established.</source>
        <translation>%1 yönlendiricisiyle bağlantı kuruldu.</translation>
    </message>
    <message>
        <source>The version of router %1 is newer than the client version (%2 &gt; %3). Update the client.</source>
        <translation>%1 yönlendiricisinin sürümü istemci sürümünden daha yeni (%2 &gt; %3). İstemciyi güncelleyin.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Ağ hatası: %1</translation>
    </message>
    <message>
        <source>Disconnected from router %1.</source>
        <translation>%1 yönlendiricisiyle bağlantı kesildi.</translation>
    </message>
    <message>
        <source>Data synchronization is on.</source>
        <translation>Veri eşitleme açık.</translation>
    </message>
    <message>
        <source>The synchronization key cannot be opened with the password of the account. Sign in with the current password on a device that is already synchronized.</source>
        <translation>Eşitleme anahtarı hesabın parolasıyla açılamıyor. Zaten eşitlenmiş bir cihazda geçerli parolayla oturum açın.</translation>
    </message>
    <message>
        <source>Synchronization error: %1</source>
        <translation>Eşitleme hatası: %1</translation>
    </message>
    <message>
        <source>The router returned an invalid answer to the synchronization.</source>
        <translation>Yönlendirici eşitlemeye geçersiz bir yanıt döndürdü.</translation>
    </message>
    <message>
        <source>Synchronization stopped because of an error on this device.</source>
        <translation>Eşitleme bu cihazdaki bir hata nedeniyle durduruldu.</translation>
    </message>
    <message>
        <source>Unable to save the user of router %1. Data synchronization does not work in this connection.</source>
        <translation>%1 yönlendiricisinin kullanıcısı kaydedilemiyor. Bu bağlantıda veri eşitleme çalışmaz.</translation>
    </message>
</context>
<context>
    <name>RouterError</name>
    <message>
        <source>The router rejected the request.</source>
        <translation>Yönlendirici isteği reddetti.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Bilinmeyen iç hata.</translation>
    </message>
    <message>
        <source>Invalid entry id.</source>
        <translation>Geçersiz kayıt kimliği.</translation>
    </message>
    <message>
        <source>Invalid data was passed.</source>
        <translation>Geçersiz veri iletildi.</translation>
    </message>
    <message>
        <source>A record with the specified name already exists.</source>
        <translation>Belirtilen ada sahip bir kayıt zaten var.</translation>
    </message>
    <message>
        <source>Record not found. The list may be out of date.</source>
        <translation>Kayıt bulunamadı. Liste güncel olmayabilir.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Erişim reddedildi.</translation>
    </message>
    <message>
        <source>The data has changed on the router. Refresh the list and try again.</source>
        <translation>Yönlendiricideki veriler değişti. Listeyi yenileyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Connection to the router lost.</source>
        <translation>Yönlendiriciyle bağlantı kesildi.</translation>
    </message>
    <message>
        <source>The host with the specified ID is not online.</source>
        <translation>Belirtilen kimliğe sahip ana makine çevrimiçi değil.</translation>
    </message>
    <message>
        <source>There are no relays available or the key pool is empty.</source>
        <translation>Kullanılabilir röle yok veya anahtar havuzu boş.</translation>
    </message>
    <message>
        <source>Too many connection requests. Try again later.</source>
        <translation>Çok fazla bağlantı isteği. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The limit on the number of records has been reached.</source>
        <translation>Kayıt sayısı sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>Unknown error type.</source>
        <translation>Bilinmeyen hata türü.</translation>
    </message>
</context>
<context>
    <name>RouterGroupDialog</name>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Parent Group:</source>
        <translation>Üst Grup:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Grup Ekle</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Grubu Düzenle</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Grup listesi alınamadı.</translation>
    </message>
    <message>
        <source>Group name cannot be empty.</source>
        <translation>Grup adı boş olamaz.</translation>
    </message>
    <message>
        <source>Unknown internal error.</source>
        <translation>Bilinmeyen iç hata.</translation>
    </message>
</context>
<context>
    <name>RouterGroupWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Sayfa başına öğe:</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n ana makine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterHostDialog</name>
    <message>
        <source>Host Properties</source>
        <translation>Ana Makine Özellikleri</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Görünen Ad:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Alan:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grup:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Use saved credentials</source>
        <translation>Kayıtlı kimlik bilgilerini kullan</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Kullanıcı Adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Credentials:</source>
        <translation>Kimlik Bilgileri:</translation>
    </message>
    <message>
        <source>Failed to read the list of profiles.</source>
        <translation>Profil listesi okunamadı.</translation>
    </message>
    <message>
        <source>Failed to read the list of credentials.</source>
        <translation>Kimlik bilgileri listesi okunamadı.</translation>
    </message>
    <message>
        <source>Failed to read the credentials of the host.</source>
        <translation>Ana makinenin kimlik bilgileri okunamadı.</translation>
    </message>
    <message>
        <source>The credentials of the host are damaged. Enter them again.</source>
        <translation>Ana makinenin kimlik bilgileri bozuk. Yeniden girin.</translation>
    </message>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Alan listesi alınamadı.</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Atanmadı</translation>
    </message>
    <message>
        <source>Failed to get list of groups.</source>
        <translation>Grup listesi alınamadı.</translation>
    </message>
    <message>
        <source>Enter both the user name and the password, or leave both empty.</source>
        <translation>Hem kullanıcı adını hem parolayı girin veya ikisini de boş bırakın.</translation>
    </message>
    <message>
        <source>Failed to save the credentials.</source>
        <translation>Kimlik bilgileri kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to save the profile.</source>
        <translation>Profil kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>RouterHostsWidget</name>
    <message>
        <source>Host ID</source>
        <translation>Ana Makine Kimliği</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Görünen Ad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim Sistemi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Mimari</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filtreyi sıfırla</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Sayfa başına öğe:</translation>
    </message>
    <message>
        <source>All spaces</source>
        <translation>Tüm alanlar</translation>
    </message>
    <message>
        <source>Not in any space</source>
        <translation>Hiçbir alanda değil</translation>
    </message>
    <message numerus="yes">
        <source>%n host(s)</source>
        <translation>
            <numerusform>%n ana makine</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect host &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; ana makinesinin bağlantısını kesmek istediğinizden emin misiniz?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n hosts?</source>
        <translation>
            <numerusform>%n ana makinenin bağlantısını kesmek istediğinizden emin misiniz?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected hosts.</source>
        <translation>
            <numerusform>Seçili ana makinelerden %n tanesinin bağlantısı kesilemedi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosts will be deleted.</source>
        <translation>
            <numerusform>%n ana makine silinecek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting a host will result in all its configuration for connecting to the router being deleted, and the application will be uninstalled on the host. This operation is irreversible. Are you sure you want to do this?</source>
        <translation>Bir ana makineyi silmek, yönlendiriciye bağlanmaya yönelik tüm yapılandırmasının silinmesine ve uygulamanın ana makineden kaldırılmasına neden olur. Bu işlem geri alınamaz. Bunu yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message numerus="yes">
        <source>Failed to remove %n of the selected hosts.</source>
        <translation>
            <numerusform>Seçili ana makinelerden %n tanesi kaldırılamadı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to check for updates on %n of the selected hosts.</source>
        <translation>
            <numerusform>Seçili ana makinelerden %n tanesinde güncellemeler denetlenemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Dosya yazmak için açılamadı.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Dosya yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>RouterPageFrame</name>
    <message>
        <source>The router sent %1 rows for a page of %2; only the first %2 are shown.</source>
        <translation>Yönlendirici %2 satırlık bir sayfa için %1 satır gönderdi; yalnızca ilk %2 satır gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>RouterRelaysWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect peer &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; eşinin bağlantısını kesmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect relay &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; rölesinin bağlantısını kesmek istediğinizden emin misiniz?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to disconnect %n relays?</source>
        <translation>
            <numerusform>%n rölenin bağlantısını kesmek istediğinizden emin misiniz?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to disconnect %n of the selected relays.</source>
        <translation>
            <numerusform>Seçili rölelerden %n tanesinin bağlantısı kesilemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Dosya yazmak için açılamadı.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>Dosya yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>RouterSession</name>
    <message>
        <source>The router accepted the new password, but the record was not updated.</source>
        <translation>Yönlendirici yeni parolayı kabul etti, ancak kayıt güncellenmedi.</translation>
    </message>
    <message>
        <source>The router did not confirm the change. The stored password is unchanged; if the router applied it, sign in with the new one.</source>
        <translation>Yönlendirici değişikliği onaylamadı. Kayıtlı parola değişmedi; yönlendirici değişikliği uyguladıysa yeni parolayla oturum açın.</translation>
    </message>
</context>
<context>
    <name>RouterStatusWidget</name>
    <message>
        <source>The router is waiting for a two-factor code.</source>
        <translation>Yönlendirici iki faktörlü kod bekliyor.</translation>
    </message>
    <message>
        <source>Enter Code</source>
        <translation>Kodu Girin</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Olay</translation>
    </message>
    <message>
        <source>Two-factor authentication is blocked after too many failed attempts.</source>
        <translation>Çok fazla başarısız denemeden sonra iki faktörlü kimlik doğrulama engellendi.</translation>
    </message>
    <message>
        <source>Two-factor authentication has to be set up for this router.</source>
        <translation>Bu yönlendirici için iki faktörlü kimlik doğrulamanın ayarlanması gerekiyor.</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Ayarla</translation>
    </message>
</context>
<context>
    <name>RouterTempHostsWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Sayfa başına öğe:</translation>
    </message>
    <message>
        <source>Approving a host will give it permanent access to the router. Are you sure you want to approve host &quot;%1&quot;?</source>
        <translation>Bir ana makineyi onaylamak ona yönlendiriciye kalıcı erişim verir. &quot;%1&quot; ana makinesini onaylamak istediğinizden emin misiniz?</translation>
    </message>
    <message numerus="yes">
        <source>Approving hosts will give them permanent access to the router. Are you sure you want to approve %n hosts?</source>
        <translation>
            <numerusform>Ana makineleri onaylamak onlara yönlendiriciye kalıcı erişim verir. %n ana makineyi onaylamak istediğinizden emin misiniz?</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to approve the host.</source>
        <translation>Ana makine onaylanamadı.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to approve %n of the selected hosts.</source>
        <translation>
            <numerusform>Seçili ana makinelerden %n tanesi onaylanamadı.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouterUserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>Kullanıcı Özellikleri</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Password (retry):</source>
        <translation>Parola (tekrar):</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Erişim Düzeyi:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>Kullanıcı Hesabını Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>Reset two-factor authentication</source>
        <translation>İki faktörlü kimlik doğrulamayı sıfırla</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Oturumlar</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Oturum açma</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Son etkinlik</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Sign out all</source>
        <translation>Tüm oturumları kapat</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Müdür</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Kullanıcı listesi alınamadı.</translation>
    </message>
    <message>
        <source>The user was deleted from another console.</source>
        <translation>Kullanıcı başka bir konsoldan silindi.</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>Değiştirmek için çift tıklayın</translation>
    </message>
    <message>
        <source>The router keeps the stored email address: an address can be changed, but not removed.</source>
        <translation>Yönlendirici kayıtlı e-posta adresini saklar: adres değiştirilebilir ancak kaldırılamaz.</translation>
    </message>
    <message>
        <source>The email address is invalid.</source>
        <translation>E-posta adresi geçersiz.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>Kullanıcı adı boş olamaz ve yalnızca harf, rakam ve _, -, ., @ karakterlerini içerebilir. Yalnızca rakamlardan oluşamaz.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Girdiğiniz parolalar eşleşmiyor.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Parola %n karakterden uzun olamaz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Parola %n karakterden kısa olamaz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Girdiğiniz parola güvenlik gereksinimlerini karşılamıyor!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Parola küçük ve büyük harf ile rakam içermeli ve %n karakterden kısa olmamalıdır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Farklı bir parola girmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>Kullanıcı oluşturulurken veya değiştirilirken bilinmeyen iç hata.</translation>
    </message>
    <message>
        <source>The user name you entered already exists.</source>
        <translation>Girdiğiniz kullanıcı adı zaten var.</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign you out of all sessions and force you to enroll again on next login. Continue?</source>
        <translation>İki faktörlü kimlik doğrulamayı sıfırlamak tüm oturumlarınızı kapatacak ve bir sonraki oturum açışta yeniden kaydolmanızı gerektirecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Resetting two-factor authentication will sign this user out of all sessions and force them to enroll again on next login. Continue?</source>
        <translation>İki faktörlü kimlik doğrulamayı sıfırlamak bu kullanıcının tüm oturumlarını kapatacak ve bir sonraki oturum açışta yeniden kaydolmasını gerektirecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>The token of your current session.</source>
        <translation>Geçerli oturumunuzun belirteci.</translation>
    </message>
    <message>
        <source>This is the token of your current session. Revoking it will disconnect you. Continue?</source>
        <translation>Bu, geçerli oturumunuzun belirtecidir. İptal ederseniz bağlantınız kesilir. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of this session?</source>
        <translation>Bu kullanıcının bu oturumunu kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign this user out of all sessions?</source>
        <translation>Bu kullanıcının tüm oturumlarını kapatmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>RouterUsersWidget</name>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Items per page:</source>
        <translation>Sayfa başına öğe:</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Kullanıcı listesi alınamadı.</translation>
    </message>
    <message numerus="yes">
        <source>%n user(s)</source>
        <translation>
            <numerusform>%n kullanıcı</numerusform>
        </translation>
    </message>
    <message>
        <source>You cannot delete a built-in user.</source>
        <translation>Yerleşik bir kullanıcıyı silemezsiniz.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; kullanıcısını silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>RouterWorkspaceDialog</name>
    <message>
        <source>Failed to get list of spaces.</source>
        <translation>Alan listesi alınamadı.</translation>
    </message>
    <message>
        <source>The space was deleted from another console.</source>
        <translation>Alan başka bir konsoldan silindi.</translation>
    </message>
    <message>
        <source>Failed to get list of users.</source>
        <translation>Kullanıcı listesi alınamadı.</translation>
    </message>
    <message>
        <source>Space name cannot be empty.</source>
        <translation>Alan adı boş olamaz.</translation>
    </message>
    <message>
        <source>A space with the specified name already exists.</source>
        <translation>Belirtilen ada sahip bir alan zaten var.</translation>
    </message>
    <message>
        <source>The space was changed from another console. The lists are being refreshed - check the changes and save again.</source>
        <translation>Alan başka bir konsoldan değiştirildi. Listeler yenileniyor - değişiklikleri kontrol edip yeniden kaydedin.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the host from the space?</source>
        <translation>Ana makineyi alandan kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Space Properties</source>
        <translation>Alan Özellikleri</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Available users</source>
        <translation>Kullanılabilir kullanıcılar</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Grant access to the selected user</source>
        <translation>Seçili kullanıcıya erişim ver</translation>
    </message>
    <message>
        <source>Revoke access from the selected user</source>
        <translation>Seçili kullanıcının erişimini iptal et</translation>
    </message>
    <message>
        <source>Users with access</source>
        <translation>Erişimi olan kullanıcılar</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>Ana Makineler</translation>
    </message>
    <message>
        <source>Unassigned hosts</source>
        <translation>Atanmamış ana makineler</translation>
    </message>
    <message>
        <source>Move the selected host into the space</source>
        <translation>Seçili ana makineyi alana taşı</translation>
    </message>
    <message>
        <source>Remove the selected host from the space</source>
        <translation>Seçili ana makineyi alandan kaldır</translation>
    </message>
    <message>
        <source>Hosts in space</source>
        <translation>Alandaki ana makineler</translation>
    </message>
</context>
<context>
    <name>ScriptOutputDialog</name>
    <message>
        <source>The script is running...</source>
        <translation>Betik çalışıyor...</translation>
    </message>
    <message>
        <source>The script has finished.</source>
        <translation>Betik tamamlandı.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Address / ID</source>
        <translation>Adres / Kimlik</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Açıklama</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Yönlendirici</translation>
    </message>
    <message numerus="yes">
        <source>%Ln result(s)</source>
        <translation>
            <numerusform>%Ln sonuç</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>more than %L1 results</source>
        <translation>%L1 sonuçtan fazla</translation>
    </message>
</context>
<context>
    <name>SelectScreenAction</name>
    <message>
        <source>Monitor %1 (primary)</source>
        <translation>Monitör %1 (birincil)</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitör %1</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Tüm Masaüstü</translation>
    </message>
</context>
<context>
    <name>ServiceItem</name>
    <message>
        <source>Continue Pending</source>
        <translation>Devam Bekliyor</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Duraklatma Bekliyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Başlatma Bekliyor</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Durdurma Bekliyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Otomatik Başlat</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>İsteğe Bağlı Başlat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre Dışı</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Önyüklemede Başlat</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Sistemle Başlat</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Sistem Bilgileri</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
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
        <translation>Ayarlarda kaydedilmemiş değişiklikler var. Güncelleme kaydedilmeden yüklensin mi?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Display name when connected:</source>
        <translation>Bağlanırken görünen ad:</translation>
    </message>
    <message>
        <source>Enter a name or leave the field empty</source>
        <translation>Bir ad girin veya alanı boş bırakın</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the application</source>
        <translation>Uygulamayı kapatırken onay iste</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Yönlendirici</translation>
    </message>
    <message>
        <source>The data of the router is damaged. Enter it again.</source>
        <translation>Yönlendiricinin verileri bozuk. Yeniden girin.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Ana makine adı veya IP adresi</translation>
    </message>
    <message>
        <source>Access Level:</source>
        <translation>Erişim Düzeyi:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Kullanıcı Adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Synchronize data</source>
        <translation>Verileri eşitle</translation>
    </message>
    <message>
        <source>Reset Synchronization...</source>
        <translation>Eşitlemeyi Sıfırla...</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekleme</translation>
    </message>
    <message>
        <source>Create backups on application startup</source>
        <translation>Uygulama başlatılırken yedek oluştur</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dizin:</translation>
    </message>
    <message>
        <source>Keep backups for:</source>
        <translation>Yedekleri saklama süresi:</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Lock after inactivity:</source>
        <translation>Hareketsizlikten sonra kilitle:</translation>
    </message>
    <message>
        <source>Unlock automatically on startup</source>
        <translation>Başlangıçta kilidi otomatik aç</translation>
    </message>
    <message>
        <source>Change Master Password...</source>
        <translation>Ana Parolayı Değiştir...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Ayarları Kaydet</translation>
    </message>
    <message>
        <source>MCP Connector</source>
        <translation>MCP Bağlayıcısı</translation>
    </message>
    <message>
        <source>Allow the use of MCP</source>
        <translation>MCP kullanımına izin ver</translation>
    </message>
    <message>
        <source>Add this command to the MCP servers of the AI application:</source>
        <translation>Bu komutu yapay zekâ uygulamasının MCP sunucularına ekleyin:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Allowed Session Types</source>
        <translation>İzin Verilen Oturum Türleri</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Eylemler</translation>
    </message>
    <message>
        <source>Confirm actions automatically</source>
        <translation>Eylemleri otomatik onayla</translation>
    </message>
    <message>
        <source>Allow signing in with saved credentials</source>
        <translation>Kayıtlı kimlik bilgileriyle oturum açmaya izin ver</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Başlangıçta güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>Güncelleme kanalı:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Güncelleme sunucusu:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Ortak anahtar:</translation>
    </message>
    <message>
        <source>Change Update Server...</source>
        <translation>Güncelleme Sunucusunu Değiştir...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>The settings have unsaved changes. Close the tab without saving?</source>
        <translation>Ayarlarda kaydedilmemiş değişiklikler var. Sekme kaydedilmeden kapatılsın mı?</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 hafta</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 hafta</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 ay</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 ay</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 yıl</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Müdür</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Kilitleme</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 dakika</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 dakika</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 dakika</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 dakika</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Proxy yok</translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation>Yol seçin</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Ayarlar kaydedilemedi.</translation>
    </message>
    <message>
        <source>The new language will be applied after the application is restarted.</source>
        <translation>Yeni dil, uygulama yeniden başlatıldıktan sonra uygulanacak.</translation>
    </message>
    <message>
        <source>Failed to read the router.</source>
        <translation>Yönlendirici okunamadı.</translation>
    </message>
    <message>
        <source>An invalid router address was entered.</source>
        <translation>Geçersiz bir yönlendirici adresi girildi.</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, . characters.</source>
        <translation>Kullanıcı adı boş olamaz ve yalnızca harf, rakam ve _, -, . karakterlerini içerebilir.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Parola boş olamaz.</translation>
    </message>
    <message>
        <source>Failed to save the router.</source>
        <translation>Yönlendirici kaydedilemedi.</translation>
    </message>
    <message>
        <source>The synchronized data of this device will be sent to the storage of the account &quot;%1&quot;. Continue?</source>
        <translation>Bu cihazın eşitlenmiş verileri &quot;%1&quot; hesabının depolama alanına gönderilecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>The synchronized data on the router and on the other devices of the account will be replaced with the data of this device. Reset the synchronization?</source>
        <translation>Yönlendiricideki ve hesabın diğer cihazlarındaki eşitlenmiş veriler bu cihazın verileriyle değiştirilecek. Eşitleme sıfırlansın mı?</translation>
    </message>
    <message>
        <source>Failed to reset the synchronization.</source>
        <translation>Eşitleme sıfırlanamadı.</translation>
    </message>
    <message>
        <source>Unlock Automatically</source>
        <translation>Kilidi Otomatik Aç</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the application automatically on startup.</source>
        <translation>Başlangıçta uygulamanın kilidini otomatik açmak için ana parolayı girin.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Geçersiz ana parola.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Veritabanının kilidi açılamıyor.</translation>
    </message>
    <message>
        <source>Unable to turn on the automatic unlock.</source>
        <translation>Otomatik kilit açma etkinleştirilemiyor.</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Ana Parolayı Değiştir</translation>
    </message>
    <message>
        <source>Enter your current password and choose a new one.</source>
        <translation>Geçerli parolanızı girin ve yeni bir parola seçin.</translation>
    </message>
    <message>
        <source>Invalid current password.</source>
        <translation>Geçersiz geçerli parola.</translation>
    </message>
    <message>
        <source>Some records of the database are damaged. Fix or delete them and try again.</source>
        <translation>Veritabanındaki bazı kayıtlar bozuk. Bunları düzeltin veya silin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>Unable to change the password.</source>
        <translation>Parola değiştirilemiyor.</translation>
    </message>
    <message>
        <source>The settings will be applied after the application is restarted.</source>
        <translation>Ayarlar, uygulama yeniden başlatıldıktan sonra uygulanacak.</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Kararlı</translation>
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
        <translation>Proxy ayarları okunamıyor.</translation>
    </message>
    <message>
        <source>An invalid proxy address was entered.</source>
        <translation>Geçersiz bir proxy adresi girildi.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Local</source>
        <translation>Yerel</translation>
    </message>
    <message>
        <source>Failed to read data. The list may be out of date.</source>
        <translation>Veriler okunamadı. Liste güncel olmayabilir.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>Parola %n karakterden kısa olamaz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>Parola %n karakterden uzun olamaz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>Girdiğiniz parola güvenlik gereksinimlerini karşılamıyor!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>Parola küçük ve büyük harf ile rakam içermeli ve %n karakterden kısa olmamalıdır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>Farklı bir parola girmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete group &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; grubunu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Unable to remove group</source>
        <translation>Grup kaldırılamıyor</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Parolayı Değiştir</translation>
    </message>
    <message>
        <source>Changing the password. Waiting for the session to sign in again...</source>
        <translation>Parola değiştiriliyor. Oturumun yeniden açılması bekleniyor...</translation>
    </message>
    <message>
        <source>Failed to move the group.</source>
        <translation>Grup taşınamadı.</translation>
    </message>
    <message>
        <source>A group with this name already exists in the selected parent group.</source>
        <translation>Seçili üst grupta bu ada sahip bir grup zaten var.</translation>
    </message>
    <message>
        <source>A host with this name already exists in the selected group.</source>
        <translation>Seçili grupta bu ada sahip bir ana makine zaten var.</translation>
    </message>
    <message>
        <source>Failed to move the host to the selected group.</source>
        <translation>Ana makine seçili gruba taşınamadı.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the selected hosts were not moved because hosts with the same names already exist in the selected group.</source>
        <translation>
            <numerusform>Seçili grupta aynı adlara sahip ana makineler zaten bulunduğundan seçili ana makinelerden %n tanesi taşınmadı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n of the selected hosts.</source>
        <translation>
            <numerusform>Seçili ana makinelerden %n tanesi taşınamadı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to move the hosts to the selected group.</source>
        <translation>Ana makineler seçili gruba taşınamadı.</translation>
    </message>
    <message>
        <source>The router sent %1 spaces; only the first %2 are shown.</source>
        <translation>Yönlendirici %1 alan gönderdi; yalnızca ilk %2 alan gösteriliyor.</translation>
    </message>
    <message>
        <source>The router sent %1 groups of space &quot;%2&quot;; only the first %3 are shown.</source>
        <translation>Yönlendirici &quot;%2&quot; alanı için %1 grup gönderdi; yalnızca ilk %3 grup gösteriliyor.</translation>
    </message>
    <message>
        <source>Move Hosts</source>
        <translation>Ana Makineleri Taşı</translation>
    </message>
    <message>
        <source>Moved %1 of %2 hosts...</source>
        <translation>%2 ana makineden %1 tanesi taşındı...</translation>
    </message>
    <message>
        <source>The move was cancelled.</source>
        <translation>Taşıma işlemi iptal edildi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the selected hosts were moved.</source>
        <translation>
            <numerusform>Seçili ana makinelerden %Ln tanesi taşındı.</numerusform>
        </translation>
    </message>
    <message>
        <source>The spaces of the router hold more than %1 groups in all; the groups of %2 spaces are not shown in full.</source>
        <translation>Yönlendiricinin alanları toplamda %1 gruptan fazlasını içeriyor; %2 alanın grupları tam olarak gösterilmiyor.</translation>
    </message>
</context>
<context>
    <name>SidebarRouter</name>
    <message>
        <source>Router</source>
        <translation>Yönlendirici</translation>
    </message>
</context>
<context>
    <name>SidebarRouterAccessLog</name>
    <message>
        <source>Access Log</source>
        <translation>Erişim Günlüğü</translation>
    </message>
</context>
<context>
    <name>SidebarRouterClients</name>
    <message>
        <source>Clients</source>
        <translation>İstemciler</translation>
    </message>
</context>
<context>
    <name>SidebarRouterHosts</name>
    <message>
        <source>Approved Hosts</source>
        <translation>Onaylı Ana Makineler</translation>
    </message>
</context>
<context>
    <name>SidebarRouterQsHosts</name>
    <message>
        <source>Quick Support</source>
        <translation>Hızlı Destek</translation>
    </message>
</context>
<context>
    <name>SidebarRouterRelays</name>
    <message>
        <source>Relays</source>
        <translation>Röleler</translation>
    </message>
</context>
<context>
    <name>SidebarRouterTempHosts</name>
    <message>
        <source>Unapproved Hosts</source>
        <translation>Onaylanmamış Ana Makineler</translation>
    </message>
</context>
<context>
    <name>SidebarRouterUsers</name>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
</context>
<context>
    <name>StatusOverlay</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>SysInfoApplications</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Yayımcı</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google&apos;da Ara</translation>
    </message>
</context>
<context>
    <name>SysInfoConnections</name>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>İşlem Adı</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Yerel Adres</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Yerel Bağlantı Noktası</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>Uzak Adres</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Uzak Bağlantı Noktası</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
</context>
<context>
    <name>SysInfoCpu</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoDevices</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>Sürücü Sağlayıcısı</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Cihaz Kimliği</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google&apos;da Ara</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>Görünen Ad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Başlangıç Türü</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Yürütülebilir Dosya</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoDrives</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoEnvVars</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoEventLogs</name>
    <message>
        <source>First</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>Olay türü</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Düzey</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Olay Kimliği</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoLicenses</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoLocalUsers</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoMonitors</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoNetAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoNetShares</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>Dosya Yolu</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>Kilit Sayısı</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoPowerOptions</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoPrinters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoProcesses</name>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum Kimliği</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
</context>
<context>
    <name>SysInfoRoutes</name>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ Geçidi</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoServices</name>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Görünen Ad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>Başlangıç Türü</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>Yürütülebilir Dosya</translation>
    </message>
</context>
<context>
    <name>SysInfoSmart</name>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoSummary</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoVideoAdapters</name>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
</context>
<context>
    <name>SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Kaydet (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Yazdır (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>Yenile (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML Dosyası</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML Dosyası (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Dosya kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Sürücüler</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>Ekran Bağdaştırıcıları</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitörler</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Yazıcılar</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>Güç Seçenekleri</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Sürücü Yazılımları</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lisanslar</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>Ağ Bağdaştırıcıları</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Yönlendirme Tablosu</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>Ağ Paylaşımları</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Açık Dosyalar</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim Sistemi</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>Ortam Değişkenleri</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Olay Günlükleri</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Kullanıcı Grupları</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <source>The host sent a list of more than %1 entries; only the first %1 are shown.</source>
        <translation>Ana makine %1 girdiden uzun bir liste gönderdi; yalnızca ilk %1 girdi gösteriliyor.</translation>
    </message>
    <message>
        <source>The host sent lists of more than %1 entries; only the first %1 of each are shown.</source>
        <translation>Ana makine %1 girdiden uzun listeler gönderdi; her birinin yalnızca ilk %1 girdisi gösteriliyor.</translation>
    </message>
    <message>
        <source>The host sent lists longer than this page keeps; only the first entries of each are shown.</source>
        <translation>Ana makine bu sayfanın tuttuğundan uzun listeler gönderdi; her birinin yalnızca ilk girdileri gösteriliyor.</translation>
    </message>
    <message>
        <source>The host sent a text longer than %1; only its start is shown.</source>
        <translation>Ana makine %1 boyutundan uzun bir metin gönderdi; yalnızca başlangıcı gösteriliyor.</translation>
    </message>
    <message>
        <source>The host sent %1 texts longer than %2; only the start of each is shown.</source>
        <translation>Ana makine %2 boyutundan uzun %1 metin gönderdi; her birinin yalnızca başlangıcı gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>İşlemci Özellikleri</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Önbellekler</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Komut Seti</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>Güvenlik Özellikleri</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>Güç Yönetimi Özellikleri</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>Sanallaştırma Özellikleri</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>Diğer Özellikler</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paketler</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fiziksel Çekirdekler</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Mantıksal Çekirdekler</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 Veri Önbelleği</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 Komut Önbelleği</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 Önbelleği</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>İlişkisellik</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>Tam ilişkisel</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1 yollu</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>Satır Boyutu</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Kümeler</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>Paylaşan</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 iş parçacığı</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>DMI Properties</source>
        <translation>DMI Özellikleri</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Anakart</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>İşlemciler</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Önbellekler</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>Bağlantı Noktası Konektörleri</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Sistem Yuvaları</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>Yerleşik Cihazlar</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM Dizeleri</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>Yapılandırma Seçenekleri</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>Bellek Dizileri</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>Bellek Cihazları</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>Bellek Hataları</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>Bellek Dizisi Adresleri</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>Bellek Cihazı Adresleri</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>Voltaj Sensörleri</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>Soğutma Cihazları</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>Sıcaklık Sensörleri</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>Akım Sensörleri</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>Sistem Önyüklemesi</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Ek Bilgiler</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM Cihazı</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>İşlemci Ek Bilgileri</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>Ürün Yazılımı Envanteri</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Çeşitli</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Kart %1</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>Kasa %1</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>İşlemci %1</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 Önbelleği</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Bağlantı Noktası %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Yuva %1</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Cihaz %1</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>Dizi %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Kayıt %1</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>Aralık %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sensör %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Girdi %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Ürün Yazılımı %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Satıcı</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Yayın Tarihi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM Boyutu</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revizyon</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ürün Yazılımı Revizyonu</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Nitelikler</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri Numarası</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>Demirbaş Etiketi</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>Kasadaki Konum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>Barındıran Kart</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>Yardımcı Kart Gerektirir</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Çıkarılabilir</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>Değiştirilebilir</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>Çalışırken Değiştirilebilir</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>Kilit Var</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU Numarası</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>Önyükleme Durumu</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>Güç Kaynağı Durumu</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Isıl Durum</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>Güvenlik Durumu</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>Güç Kabloları</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Aile</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>Soket Tanımı</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Soket</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>Soket Türü</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Voltaj</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>Harici Saat</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>En Yüksek Hız</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Geçerli Hız</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>Çekirdek Sayısı</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>Etkin Çekirdekler</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>İş Parçacığı Sayısı</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>Etkin İş Parçacıkları</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Parça Numarası</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64 Bit Destekli</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>Çok Çekirdekli</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>Donanım İş Parçacığı</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>Yürütme Koruması</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>Gelişmiş Sanallaştırma</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>Güç/Performans Denetimi</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Düzey</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>Yüklü Boyut</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>En Büyük Boyut</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>Çalışma Modu</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM Türü</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>Desteklenen SRAM Türleri</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>Hata Düzeltme Türü</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>İlişkisellik</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Soketli</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Bağlantı Noktası Türü</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>Dahili Tanımlayıcı</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>Dahili Konektör Türü</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>Harici Tanımlayıcı</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>Harici Konektör Türü</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Tanım</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>Veri Yolu Genişliği</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>Geçerli Kullanım</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Veri Yolu Adresi</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V Sağlanıyor</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3,3 V Sağlanıyor</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Paylaşılan</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME Sinyali</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Çalışırken Takma</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus Sinyali</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>Çatallama</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>Tür Örneği</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Dize %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Seçenek %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Hata Düzeltme</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>En Büyük Kapasite</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>Cihaz Sayısı</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>Tür Ayrıntısı</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Form Faktörü</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Teknoloji</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/sn</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>Yapılandırılmış Hız</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>Toplam Genişlik</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>Veri Genişliği</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>En Düşük Voltaj</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>En Yüksek Voltaj</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>Yapılandırılmış Voltaj</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Ürün Yazılımı Sürümü</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>Kalıcı Boyut</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>Geçici Boyut</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Önbellek Boyutu</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>Mantıksal Boyut</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>Ayrıntı Düzeyi</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>Satıcı Sendromu</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>Bellek Dizisi Adresi</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Cihaz Adresi</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>Başlangıç Adresi</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>Bitiş Adresi</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>Bölüm Genişliği</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>Bölüm Satır Konumu</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>Serpiştirme Konumu</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>Serpiştirilmiş Veri Derinliği</translation>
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
        <translation>Nominal Değer</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>En Yüksek Değer</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>En Düşük Değer</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerans</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Doğruluk</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>Soğutma Birimi Grubu</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>Nominal Hız</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 dev/dk</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>Önyükleme Durumu</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Dize</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>Başvurulan Tanıtıcı</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>Başvurulan Uzaklık</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Satıcı Kimliği</translation>
    </message>
    <message>
        <source>Specification Version</source>
        <translation>Belirtim Sürümü</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>Ürün Yazılımıyla Yapılandırılabilir</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>Yazılımla Yapılandırılabilir</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>OEM Tarafından Yapılandırılabilir</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Mimari</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>Sürüm Biçimi</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>Desteklenen En Düşük Sürüm</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>Kimlik Biçimi</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Görüntü Boyutu</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>Güncellenebilir</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>Yazmaya Karşı Korumalı</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Bileşen %1</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>İlişkili Bileşenler</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS Sürümü</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Yapılar</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>Yapıların Boyutu</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrivers</name>
    <message>
        <source>Continue Pending</source>
        <translation>Devam Bekliyor</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Duraklatma Bekliyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Başlatma Bekliyor</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Durdurma Bekliyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Otomatik Başlat</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>İsteğe Bağlı Başlat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre Dışı</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Önyüklemede Başlat</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Sistemle Başlat</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri Numarası</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Ürün Yazılımı Revizyonu</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Veri Yolu Türü</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Ortam Türü</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>Katı Hal</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>Dönen</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>Dönüş Hızı</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>Önbellek Boyutu</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Çıkarılabilir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>Denetim Başarılı</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>Denetim Başarısız</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>The host sent more events than the %1 asked for; only the first %1 are shown.</source>
        <translation>Ana makine istenen %1 olaydan fazlasını gönderdi; yalnızca ilk %1 olay gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>Sahip</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Kuruluş</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>Ürün Anahtarı</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Ürün Kimliği</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>Lisans Sürümü</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>Lisans Türü</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>Bilinmeyen Alan</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Tam Ad</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>Ana Dizin</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre Dışı</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>Parolanın Süresi Doldu</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>Parolanın Süresi Dolmasın</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>Son Oturum Açma</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetMonitors</name>
    <message>
        <source>Monitor Name</source>
        <translation>Monitör Adı</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>Üretici Adı</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>Monitör Kimliği</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri Numarası</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID Sürümü</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>Üretim Tarihi</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>Hafta %1 / %2</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Görüntü Boyutu</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1x%2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>Köşegen Boyutu</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>Yatay Frekans</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 - %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>Dikey Frekans</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 - %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>Piksel Saati</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>En Yüksek Piksel Saati</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>Giriş Sinyali Türü</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>Desteklenen Özellikler</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>Desteklenen Video Modları</translation>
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
        <translation>Dijital</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>Bağdaştırıcı Adı</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Arabirim Türü</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Bağlantı Hızı</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC Adresi</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP Etkin</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP Sunucusu</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP Sunucusu #%1</translation>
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
        <translation>Ağ Geçidi</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>Ağ Geçidi #%1</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Yerel Yol</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>Geçerli Kullanım Sayısı</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>En Fazla Kullanım Sayısı</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>Sınırsız</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPowerOptions</name>
    <message>
        <source>Device Name</source>
        <translation>Cihaz Adı</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Üretim Tarihi</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>Benzersiz Kimlik</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri Numarası</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Tasarım Kapasitesi</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>Tam Şarj Kapasitesi</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Yıpranma</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Geçerli Kapasite</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Voltaj</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Şarj Oluyor</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritik</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Boşalıyor</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>Şebekeye Bağlı</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>Güç Kaynağı</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Pil Durumu</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>Pil Yüzdesi</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>Tam Pil Ömrü</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>Kalan Pil Ömrü</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>Pil #%1</translation>
    </message>
    <message>
        <source>DC Battery</source>
        <translation>DC Pil</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>AC Şebeke</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Pil Yok</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetPrinters</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı Noktası</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Sürücü Yazılımı</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Paylaşılan</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>Paylaşım Adı</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>İş Sayısı</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetProcesses</name>
    <message>
        <source>Unknown Process</source>
        <translation>Bilinmeyen İşlem</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>Sistem Boşta İşlemi</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>Devam Bekliyor</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>Duraklatma Bekliyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>Başlatma Bekliyor</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>Durdurma Bekliyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Otomatik Başlat</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>İsteğe Bağlı Başlat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre Dışı</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>Önyüklemede Başlat</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Sistemle Başlat</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSmart</name>
    <message>
        <source>Attribute</source>
        <translation>Öznitelik</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>En Kötü</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ham</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>Sağlık Verileri</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>Bilinmeyen Öznitelik</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>Tamam. Her zaman geçti</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>Tamam. Değer normal</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>Uyarı. Değer arıza öncesi düzeyde</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>Uyarı. Değer normal değil</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>Yedek kapasite eşiğin altında</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>Sıcaklık çalışma aralığının dışında</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>Güvenilirlik düştü</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>Ortam salt okunur modda</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>Geçici bellek yedekleme cihazı arızalandı</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>Kalıcı bellek bölgesi güvenilir değil</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritik Uyarı</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Sıcaklık Sensörü %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Kullanılabilir Yedek</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Kullanılabilir Yedek Eşiği</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Kullanılan Yüzde</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>Okunan Veri</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>Yazılan Veri</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Ana Makine Okuma Komutları</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Ana Makine Yazma Komutları</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Denetleyici Meşgul Süresi</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Güç Döngüleri</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>Açık Kalma Süresi</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Güvenli Olmayan Kapanmalar</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>Ortam Hataları</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>Hata Günlüğü Girdileri</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>Uyarı Sıcaklığında Geçen Süre</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>Kritik Sıcaklıkta Geçen Süre</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Etki Alanı</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Çalışma Grubu</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Çalışma Süresi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>Ana Makine Sürümü</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>İstemci Sürümü</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>Yönlendirici Sürümü</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Fyrel Information</source>
        <translation>Fyrel Bilgileri</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Mimari</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Lisans Anahtarı</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>Kurulum Tarihi</translation>
    </message>
    <message>
        <source>Last User</source>
        <translation>Son Kullanıcı</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim Sistemi</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>Anakart</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Satıcı</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paketler</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Çekirdekler</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>İş Parçacıkları</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/sn</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 boş)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>Mantıksal Sürücüler</translation>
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
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>Bağdaştırıcı Dizesi</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS Dizesi</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Yonga Türü</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC Türü</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>Veri yolu %1, cihaz %2, işlev %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Bellek Boyutu</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>Kullanılan Bellek</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>Paylaşılan Bellek Boyutu</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>Kullanılan Paylaşılan Bellek</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>Bellek Frekansı</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>Sürücü Tarihi</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Sürücü Sürümü</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>Sürücü Sağlayıcısı</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>Sürücü Modeli</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>En Yüksek Sıcaklık</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Fan Hızı</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>En Yüksek Fan Hızı</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>Güç Kullanımı</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
</context>
<context>
    <name>SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Sistem Bilgileri</translation>
    </message>
</context>
<context>
    <name>TaskManagerWindow</name>
    <message>
        <source>Task Manager</source>
        <translation>Görev Yöneticisi</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>İşlem Kimliği</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum Kimliği</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory (private working set)</source>
        <translation>Bellek (özel çalışma kümesi)</translation>
    </message>
    <message>
        <source>Memory (working set)</source>
        <translation>Bellek (çalışma kümesi)</translation>
    </message>
    <message>
        <source>Memory (peak working set)</source>
        <translation>Bellek (en yüksek çalışma kümesi)</translation>
    </message>
    <message>
        <source>Memory (working set delta)</source>
        <translation>Bellek (çalışma kümesi değişimi)</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>İş Parçacıkları</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Görüntü Yolu</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Görevi Sonlandır</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Startup type</source>
        <translation>Başlangıç türü</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>İstemci adı</translation>
    </message>
    <message>
        <source>Session name</source>
        <translation>Oturum adı</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre Dışı</translation>
    </message>
    <message>
        <source>Processes: %1</source>
        <translation>İşlemler: %1</translation>
    </message>
    <message>
        <source>CPU loading: %1%</source>
        <translation>CPU yükü: %%1</translation>
    </message>
    <message>
        <source>Physical memory: %1%</source>
        <translation>Fiziksel bellek: %%1</translation>
    </message>
    <message>
        <source>Do you really want to end &quot;%1&quot; process?</source>
        <translation>&quot;%1&quot; işlemini gerçekten sonlandırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you really want to disconnect user &quot;%1&quot; session?</source>
        <translation>&quot;%1&quot; kullanıcısının oturumunun bağlantısını gerçekten kesmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you really want to end user &quot;%1&quot; session?</source>
        <translation>&quot;%1&quot; kullanıcısının oturumunu gerçekten sonlandırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Update Speed</source>
        <translation>Güncelleme Hızı</translation>
    </message>
</context>
<context>
    <name>TcpChannel</name>
    <message>
        <source>Violation of the communication protocol.</source>
        <translation>İletişim protokolü ihlali.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Yanlış kullanıcı adı veya parola.</translation>
    </message>
    <message>
        <source>Cryptography error (message encryption or decryption failed).</source>
        <translation>Şifreleme hatası (iletinin şifrelenmesi veya şifresinin çözülmesi başarısız oldu).</translation>
    </message>
    <message>
        <source>Specified session type is not allowed for the user.</source>
        <translation>Belirtilen oturum türüne kullanıcı için izin verilmiyor.</translation>
    </message>
    <message>
        <source>Version of the application you are connecting to is less than the minimum supported version.</source>
        <translation>Bağlandığınız uygulamanın sürümü desteklenen en düşük sürümden eski.</translation>
    </message>
    <message>
        <source>An error occurred with the network (e.g., the network cable was accidentally plugged out).</source>
        <translation>Ağda bir hata oluştu (ör. ağ kablosu yanlışlıkla çıkarıldı).</translation>
    </message>
    <message>
        <source>Connection was refused by the peer (or timed out).</source>
        <translation>Bağlantı karşı taraf tarafından reddedildi (veya zaman aşımına uğradı).</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Uzak ana makine bağlantıyı kapattı.</translation>
    </message>
    <message>
        <source>Host address was not found.</source>
        <translation>Ana makine adresi bulunamadı.</translation>
    </message>
    <message>
        <source>Socket operation timed out.</source>
        <translation>Soket işlemi zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>Address specified is already in use and was set to be exclusive.</source>
        <translation>Belirtilen adres zaten kullanımda ve özel olarak ayarlanmış.</translation>
    </message>
    <message>
        <source>Address specified does not belong to the host.</source>
        <translation>Belirtilen adres ana makineye ait değil.</translation>
    </message>
    <message>
        <source>Proxy server requires authentication or the credentials are wrong.</source>
        <translation>Proxy sunucusu kimlik doğrulama gerektiriyor veya kimlik bilgileri yanlış.</translation>
    </message>
    <message>
        <source>Proxy server refused the connection or sent an invalid response.</source>
        <translation>Proxy sunucusu bağlantıyı reddetti veya geçersiz bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>Proxy server could not connect to the destination host.</source>
        <translation>Proxy sunucusu hedef ana makineye bağlanamadı.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>TelemetryModel</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Service start time</source>
        <translation>Hizmet başlangıç zamanı</translation>
    </message>
    <message>
        <source>Service starts in 7 days</source>
        <translation>7 gündeki hizmet başlatmaları</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Güncelleme kanalı</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Güncelleme sunucusu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Otomatik güncellemeler</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre Dışı</translation>
    </message>
    <message>
        <source>Update check frequency</source>
        <translation>Güncelleme denetim sıklığı</translation>
    </message>
    <message>
        <source>Last update check</source>
        <translation>Son güncelleme denetimi</translation>
    </message>
    <message>
        <source>Last update check result</source>
        <translation>Son güncelleme denetiminin sonucu</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Last incoming connection</source>
        <translation>Son gelen bağlantı</translation>
    </message>
    <message>
        <source>Successful logins in 7 days</source>
        <translation>7 gündeki başarılı oturum açmalar</translation>
    </message>
    <message>
        <source>Successful logins since service start</source>
        <translation>Hizmet başlangıcından bu yana başarılı oturum açmalar</translation>
    </message>
    <message>
        <source>Failed logins in 7 days</source>
        <translation>7 gündeki başarısız oturum açmalar</translation>
    </message>
    <message>
        <source>Failed logins since service start</source>
        <translation>Hizmet başlangıcından bu yana başarısız oturum açmalar</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Yönlendirici</translation>
    </message>
    <message>
        <source>Connections in 7 days</source>
        <translation>7 gündeki bağlantılar</translation>
    </message>
    <message>
        <source>Connections since service start</source>
        <translation>Hizmet başlangıcından bu yana bağlantılar</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>Total users</source>
        <translation>Toplam kullanıcı</translation>
    </message>
    <message>
        <source>Enabled users</source>
        <translation>Etkin kullanıcılar</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Settings password protection</source>
        <translation>Ayarların parola koruması</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>password protection</comment>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>password protection</comment>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 veya daha fazla</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Günde bir kez</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Haftada bir kez</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Ayda bir kez</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>%n günde bir</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Kararlı</translation>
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
        <translation>Güncelleme yok</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Denetim başarısız</translation>
    </message>
    <message>
        <source>Unsupported package</source>
        <translation>Desteklenmeyen paket</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>İndirme başarısız</translation>
    </message>
    <message>
        <source>Damaged package</source>
        <translation>Bozuk paket</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Kurulum başarısız</translation>
    </message>
    <message>
        <source>Installation started</source>
        <translation>Kurulum başladı</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Kurulum başarılı</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
</context>
<context>
    <name>TempHostListModel</name>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Bilgisayar Adı</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim Sistemi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Bağlantı Zamanı</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Enter your user name and password to authenticate on the remote computer.</source>
        <translation>Uzak bilgisayarda kimlik doğrulaması için kullanıcı adınızı ve parolanızı girin.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Kimlik doğrulama başarısız.</translation>
    </message>
</context>
<context>
    <name>TerminalWindow</name>
    <message>
        <source>Invalid user name or password.</source>
        <translation>Geçersiz kullanıcı adı veya parola.</translation>
    </message>
</context>
<context>
    <name>TwoFactorCodeDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>İki Faktörlü Kimlik Doğrulama</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your authenticator app.</source>
        <translation>Kimlik doğrulayıcı uygulamanızdaki 6 haneli kodu girin.</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Önceki kod kabul edilmedi.</translation>
    </message>
</context>
<context>
    <name>TwoFactorEnrollDialog</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>İki Faktörlü Kimlik Doğrulamayı Etkinleştir</translation>
    </message>
    <message>
        <source>Open a TOTP authenticator app (Google Authenticator, Microsoft Authenticator or any compatible alternative) and add a new account by scanning the QR code below. If QR scanning is unavailable, type the setup key into the app instead.</source>
        <translation>Bir TOTP kimlik doğrulayıcı uygulaması (Google Authenticator, Microsoft Authenticator veya uyumlu herhangi bir alternatif) açın ve aşağıdaki QR kodunu tarayarak yeni bir hesap ekleyin. QR taraması kullanılamıyorsa kurulum anahtarını uygulamaya yazın.</translation>
    </message>
    <message>
        <source>Setup key:</source>
        <translation>Kurulum anahtarı:</translation>
    </message>
    <message>
        <source>Enter the 6-digit code shown by the app to confirm:</source>
        <translation>Onaylamak için uygulamanın gösterdiği 6 haneli kodu girin:</translation>
    </message>
    <message>
        <source>The previous code was not accepted.</source>
        <translation>Önceki kod kabul edilmedi.</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>Create database</source>
        <translation>Veritabanı oluştur</translation>
    </message>
    <message>
        <source>Rename database</source>
        <translation>Veritabanını yeniden adlandır</translation>
    </message>
    <message>
        <source>Delete database</source>
        <translation>Veritabanını sil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Parolayı onaylayın</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Veritabanını Aç</translation>
    </message>
    <message>
        <source>The database is already open.</source>
        <translation>Veritabanı zaten açık.</translation>
    </message>
    <message>
        <source>The master password of this database is not set.</source>
        <translation>Bu veritabanının ana parolası ayarlanmamış.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to rename the database.</source>
        <translation>Veritabanı başka bir pencerede açık. Veritabanını yeniden adlandırmak için o pencereyi kapatın.</translation>
    </message>
    <message>
        <source>Enter the new name of the database.</source>
        <translation>Veritabanının yeni adını girin.</translation>
    </message>
    <message>
        <source>The database is open in another window. Close it to delete the database.</source>
        <translation>Veritabanı başka bir pencerede açık. Veritabanını silmek için o pencereyi kapatın.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; with all its records and settings will be deleted.
Delete the database?</source>
        <translation>&quot;%1&quot; veritabanı tüm kayıtları ve ayarlarıyla birlikte silinecek.
Veritabanı silinsin mi?</translation>
    </message>
    <message>
        <source>Unable to move the database to the trash. Delete it permanently?</source>
        <translation>Veritabanı çöp kutusuna taşınamıyor. Kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Unable to delete the database.</source>
        <translation>Veritabanı silinemiyor.</translation>
    </message>
    <message>
        <source>Database #1</source>
        <translation>Veritabanı #1</translation>
    </message>
    <message>
        <source>Unable to open the database.</source>
        <translation>Veritabanı açılamıyor.</translation>
    </message>
    <message>
        <source>Invalid master password.</source>
        <translation>Geçersiz ana parola.</translation>
    </message>
    <message>
        <source>Unable to unlock the database.</source>
        <translation>Veritabanının kilidi açılamıyor.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Parolalar eşleşmiyor.</translation>
    </message>
    <message>
        <source>Unable to create the database.</source>
        <translation>Veritabanı oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Unable to rename the database.</source>
        <translation>Veritabanı yeniden adlandırılamıyor.</translation>
    </message>
    <message>
        <source>Enter the master password to unlock the database.</source>
        <translation>Veritabanının kilidini açmak için ana parolayı girin.</translation>
    </message>
    <message>
        <source>The master password of this database is remembered on this computer.</source>
        <translation>Bu veritabanının ana parolası bu bilgisayarda hatırlanıyor.</translation>
    </message>
    <message>
        <source>Enter the name and the master password of the new database.</source>
        <translation>Yeni veritabanının adını ve ana parolasını girin.</translation>
    </message>
    <message>
        <source>Unnamed database</source>
        <translation>Adsız veritabanı</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <translation>%1 (açık)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Ad boş olamaz.</translation>
    </message>
    <message numerus="yes">
        <source>Too long name. The maximum length of the name is %n characters.</source>
        <translation>
            <numerusform>Ad çok uzun. En fazla ad uzunluğu %n karakterdir.</numerusform>
        </translation>
    </message>
    <message>
        <source>A database with this name already exists.</source>
        <translation>Bu ada sahip bir veritabanı zaten var.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Güncellemeler denetleniyor</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Geçerli sürüm:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Kullanılabilir sürüm:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>Güncelleme açıklaması:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>Güncelleme indiriliyor...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>Şimdi güncelle!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Receiving information...</source>
        <translation>Bilgi alınıyor...</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>Güncellemeyi kendiniz yükleyin: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>Bir güncelleme indirilecek. İndirme tamamlandıktan sonra uygulama otomatik olarak kapanacak.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>Bağlı tüm oturumlar sonlandırılacak. Güncelleme tamamlanana kadar bağlantı kuramazsınız.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Kaydedilmemiş tüm veriler kaybolacak.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Devam edilsin mi?</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Kullanılabilir güncelleme yok.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>Güncelleme bilgileri alınırken hata oluştu.</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>Güncelleme indirilirken bir hata oluştu: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>İndirilen dosya bozuk.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>Güncelleme yüklenirken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>Güncelleme yükleniyor. Lütfen bekleyin.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Güncelleme indiriliyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <source>Update Server</source>
        <translation>Güncelleme Sunucusu</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>Güncelleme sunucusu:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Ortak anahtar:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>Güncelleme sunucusu belirtilmezse varsayılan sunucu kullanılır. Ortak anahtar belirtilmezse yerleşik anahtar kullanılır.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>Geçersiz bir güncelleme sunucusu adresi girildi.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>Güncelleme sunucusu adresini girin.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>Geçersiz bir ortak anahtar girildi.</translation>
    </message>
    <message>
        <source>Failed to save the update server.</source>
        <translation>Güncelleme sunucusu kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>UserItem</name>
    <message>
        <source>&lt;no user&gt;</source>
        <translation>&lt;kullanıcı yok&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Connect Query</source>
        <translation>Bağlantı Sorgusu</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Gölge</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı Kesik</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Dinleniyor</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırlandı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Çalışmıyor</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Müdür</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Session Types</source>
        <translation>Oturum Türleri</translation>
    </message>
</context>
<context>
    <name>VideoWorker</name>
    <message>
        <source>Unable to create the directory for the recording.</source>
        <translation>Kayıt için dizin oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Unable to create the file for the recording.</source>
        <translation>Kayıt için dosya oluşturulamıyor.</translation>
    </message>
    <message>
        <source>An error occurred while writing the recording.</source>
        <translation>Kayıt yazılırken bir hata oluştu.</translation>
    </message>
</context>
</TS>
